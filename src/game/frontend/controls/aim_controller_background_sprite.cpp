/*
 * Picks one of two sprite names by the control manager's inverted-Y preference and puts it on the
 * UISprite of the same object. It draws once when enabled and again on each
 * OnControlManagerUpdated until it is disabled.
 */
#include "game/frontend/controls/aim_controller_background_sprite.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_sprite.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void AimControllerBackgroundSprite::Describe(engine::Type<AimControllerBackgroundSprite>& type) {
  type.Field("notInvertedSpriteName", &AimControllerBackgroundSprite::notInvertedSpriteName)
      .Field("invertedSpriteName", &AimControllerBackgroundSprite::invertedSpriteName);
}
REGISTER_COMPONENT(AimControllerBackgroundSprite, engine::Component);

void AimControllerBackgroundSprite::OnEnable() {
  ControlManager::OnControlManagerUpdated.Add(this, &AimControllerBackgroundSprite::Redraw);
  // The notice only tells of later changes, so the preference as it stands now is drawn here.
  Redraw();
}

void AimControllerBackgroundSprite::OnDisable() {
  ControlManager::OnControlManagerUpdated.Remove(this, &AimControllerBackgroundSprite::Redraw);
}

void AimControllerBackgroundSprite::Redraw() {
  ControlManager* controls = GameSystems::instance ? GameSystems::ControlManager() : nullptr;
  // With no game systems or no manager the aim counts as not inverted, so the plain picture is
  // shown rather than none.
  _inverted = controls && controls->m_PrefersInvertedYAxisForCurrentScheme;
  engine::UISprite* sprite = object().GetComponent<engine::UISprite>();
  if (!sprite) return;
  sprite->SetSprite(_inverted ? invertedSpriteName : notInvertedSpriteName);
  sprite->MarkChanged();
}

}  // namespace game
