/*
 * Runs a timed camera cut as a routine and can undo it at any point. Play waits, turns the rig on
 * its subject, hides the HUD and pauses the vehicle, then gives these back in two steps. Restore
 * ends the normal run and also serves a caller that cuts it short; two flags record what is still
 * held, so nothing is given back twice.
 */
#include "game/enemies/waves/wave_intro_camera.h"

#include "engine/scene/scene_object.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"
#include "game/world/camera/fix_positioned_follow_camera_rig.h"

namespace game {

namespace {

constexpr float kDelaySeconds = 3;
constexpr float kPausedSeconds = 2;
constexpr float kHandBackSeconds = 0.5f;

InGameScreenObject* Hud() {
  ScreenManager* screens = GameSystems::ScreenManager();
  return screens ? screens->ingameScreen.TryGet() : nullptr;
}

void ShowPlayerView(bool show) {
  if (InGameScreenObject* hud = Hud()) hud->SetGUIObjectsVisibility(show, false);
}

}  // namespace

engine::Routine WaveIntroCamera::Play(engine::Ref<FixPositionedFollowCameraRig> camera,
                                      engine::Ref<engine::SceneObject> subject, bool lastFrame) {
  co_await engine::Seconds(kDelaySeconds);
  FixPositionedFollowCameraRig* rig = camera.TryGet();
  // Tested after the wait because either object may be gone by then. Nothing has been taken yet,
  // so leaving here needs no Restore.
  if (!rig || !subject) co_return;
  camera_ = camera;
  holding_ = true;
  rig->lookAtObject = subject;
  rig->object().SetActive(true);
  ShowPlayerView(false);
  if (PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
      vehicle && vehicle->vehicleState == VehicleState::InGame) {
    vehicle->ChangeState(VehicleState::Paused);
    vehiclePaused_ = true;
  }
  co_await engine::Seconds(kPausedSeconds);
  ResumeVehicle();
  co_await engine::Seconds(kHandBackSeconds);
  Restore();
  if (lastFrame) co_await engine::NextFrame();
}

void WaveIntroCamera::ResumeVehicle() {
  if (!vehiclePaused_) return;
  vehiclePaused_ = false;
  // The state is checked again so that a vehicle which left the pause by another route is not
  // forced back into play.
  if (PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
      vehicle && vehicle->vehicleState == VehicleState::Paused)
    vehicle->ChangeState(VehicleState::InGame);
}

void WaveIntroCamera::Restore() {
  ResumeVehicle();
  if (!holding_) return;
  holding_ = false;
  FixPositionedFollowCameraRig* rig = camera_.TryGet();
  camera_ = nullptr;
  if (PlayerScript* player = PlayerScript::CurrentPlayer())
    if (engine::SceneObject* view = player->playerCamera.TryGet()) view->SetActive(true);
  // The rig may have been destroyed while it was held; the player's camera and the HUD come back
  // all the same.
  if (rig) {
    rig->object().SetActive(false);
    rig->lookAtObject = nullptr;
  }
  ShowPlayerView(true);
}

}  // namespace game
