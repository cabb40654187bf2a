/*
 * Chooses each frame between the speed stick's sprite and one of two aim sprites for one side of
 * the screen. The swap comes from StoredSettings and the inversion from the current vehicle's
 * controller; both are polled, so no update notice is needed. OnEnable looks up the UISprite that
 * Update writes to.
 */
#include "game/frontend/controls/controller_config_sprite.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/stored_settings.h"
#include "engine/widgets/ui_sprite.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/flight/ql_vehicle_controller.h"

namespace game {

void ControllerConfigSprite::Describe(engine::Type<ControllerConfigSprite>& type) {
  type.Field("controllerPositionToDisplay", &ControllerConfigSprite::controllerPositionToDisplay)
      .Field("velocityControllerSpriteName", &ControllerConfigSprite::velocityControllerSpriteName)
      .Field("notInvertedAimControllerSpriteName",
             &ControllerConfigSprite::notInvertedAimControllerSpriteName)
      .Field("invertedAimControllerSpriteName",
             &ControllerConfigSprite::invertedAimControllerSpriteName);
}
REGISTER_COMPONENT(ControllerConfigSprite, engine::Component);

void ControllerConfigSprite::OnEnable() {
  if (engine::UISprite* sprite = object().GetComponent<engine::UISprite>()) sprite_ = *sprite;
}

void ControllerConfigSprite::Update() {
  engine::StoredSettings& stored = engine::StoredSettings::Instance();
  // Without the stored choice the picture stays as authored.
  if (!sprite_ || !stored.HasKey(kSwappedSticksKey)) return;
  // Any stored value other than 0 counts as swapped.
  const bool swapped = stored.GetInt(kSwappedSticksKey) != 0;
  ControlManager* controls = GameSystems::instance ? GameSystems::ControlManager() : nullptr;
  const QLVehicleController* controller =
      controls ? controls->currentVehicleController.TryGet() : nullptr;
  // Without game systems, a manager or a current controller, the picture that is not inverted is
  // used.
  const std::string& aim = controller && controller->useInvertController
                               ? invertedAimControllerSpriteName
                               : notInvertedAimControllerSpriteName;
  // The aim stick belongs on the left unless swapped. With swapped false, Left gives true and
  // shows the aim, Right gives false and shows the speed stick; with swapped true the two change
  // places.
  const bool aimHere =
      controllerPositionToDisplay == ControllerPositionToDisplay::Right ? swapped : !swapped;
  sprite_->SetSprite(aimHere ? aim : velocityControllerSpriteName);
  sprite_->MarkChanged();
}

}  // namespace game
