/*
 * Holds a reference to the PlayerTargeting found under the current vehicle and, in each Update,
 * moves this object to the HUD place of its targetCoordinates while targetLock is set. The
 * reference is bound on enabling, on the systems-ready event, and from Update for as long as it is
 * empty. An empty reference counts as having no lock.
 */
#include "game/ui/aiming/target_reticule_script.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/widget.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/player/targeting/player_targeting.h"
#include "game/progress/player_manager.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/screen_manager.h"

namespace game {

void TargetReticuleScript::Describe(engine::Type<TargetReticuleScript>& type) {
  type.Operation("SetUp", &TargetReticuleScript::SetUp);
}
REGISTER_COMPONENT(TargetReticuleScript, engine::Component);

void TargetReticuleScript::OnEnable() {
  GameSystems::OnGameSystemsAreReady.Add(this, &TargetReticuleScript::OnGameSystemsAreReady);
  // Binds at once as well, since the ready event may have been raised before this object was
  // enabled.
  SetUp();
}

void TargetReticuleScript::OnDisable() {
  GameSystems::OnGameSystemsAreReady.Remove(this, &TargetReticuleScript::OnGameSystemsAreReady);
}

void TargetReticuleScript::OnGameSystemsAreReady() {
  engine::log::Info("TargetReticule received OnGameSystemsAreReady()");
  SetUp();
}

void TargetReticuleScript::SetUp() {
  PlayerManager* players = GameSystems::PlayerManager();
  PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
  engine::SceneObject* vehicle = player ? player->currentVehicle.TryGet() : nullptr;
  // A gap anywhere in the chain from manager to vehicle stores null, so a repeated call also drops
  // a binding that no longer holds.
  playerTargeting_ = vehicle ? vehicle->GetComponentInChildren<PlayerTargeting>(true) : nullptr;
}

void TargetReticuleScript::Update() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  if (!screens) return;
  // The player's helicopter is changed between levels: bind again until it is there.
  if (!playerTargeting_) SetUp();
  glm::vec2 gui = screens->VisibleUIRectResolution();
  PlayerTargeting* targeting = playerTargeting_.TryGet();
  // Stays empty without a lock; on a visible rect of 1920 by 1080 the reticule is then parked at
  // (3840, 2160).
  std::optional<glm::vec2> onHud;
  if (targeting && targeting->targetLock)
    onHud = HudProjection::ToHud(targeting->targetCoordinates);
  float z = object().localPosition().z;
  // Out of sight: twice the visible size away.
  object().SetLocalPosition(onHud ? glm::vec3(onHud->x, onHud->y, z) : glm::vec3(2.0f * gui, 0));
}

}  // namespace game
