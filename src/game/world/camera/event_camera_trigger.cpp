/*
 * Plays a timed shot from one routine: BeginShot brings up the intro rig, hides the HUD and pauses
 * the vehicle, ResumeVehicle releases it after the hold, and EndShot restores HUD and player
 * camera half a second later. OnDisable reads m_shotInProgress to learn whether there is anything
 * to undo, and m_pausedVehicle limits the resume to a vehicle that this shot paused.
 */
#include "game/world/camera/event_camera_trigger.h"

#include "engine/scene/field_codec.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"
#include "game/world/camera/fix_positioned_follow_camera_rig.h"

namespace game {

namespace {

constexpr float kSecondsBeforeShot = 3;
constexpr float kSecondsHeld = 2;
constexpr float kSecondsBeforeReturn = 0.5f;

void SetHudVisible(bool visible) {
  const ScreenManager* screens = ScreenManager::instance.TryGet();
  if (InGameScreenObject* screen = screens ? screens->ingameScreen.TryGet() : nullptr)
    screen->SetGUIObjectsVisibility(visible, false);
}

// The camera of the same player whose helicopter the shot holds.
engine::SceneObject* PlayerCamera() {
  const PlayerScript* player = PlayerScript::CurrentPlayer();
  return player ? player->playerCamera.TryGet() : nullptr;
}

}  // namespace

void EventCameraTrigger::Describe(engine::Type<EventCameraTrigger>& type) {
  type.Field("lookAtEventObject", &EventCameraTrigger::lookAtEventObject)
      .Field("introCam", &EventCameraTrigger::introCam);
}
REGISTER_COMPONENT(EventCameraTrigger, engine::Component);

void EventCameraTrigger::OnEnable() { StartRoutine(IntroCameraTimer(lookAtEventObject)); }

// A shot cut short must not strand the player without control, HUD or camera.
void EventCameraTrigger::OnDisable() {
  StopAllRoutines();
  if (m_shotInProgress) EndShot();
}

engine::Routine EventCameraTrigger::IntroCameraTimer(engine::Ref<engine::SceneObject> eventObject) {
  co_await engine::Seconds(kSecondsBeforeShot);
  // The target was handed over at enabling, so changing lookAtEventObject during the wait does not
  // affect this shot.
  BeginShot(eventObject.TryGet());
  co_await engine::Seconds(kSecondsHeld);
  ResumeVehicle();
  co_await engine::Seconds(kSecondsBeforeReturn);
  EndShot();
  co_await engine::NextFrame();
}

// The helicopter is held only from play, never over a crash or a landing sequence.
void EventCameraTrigger::BeginShot(engine::SceneObject* eventObject) {
  m_shotInProgress = true;
  if (FixPositionedFollowCameraRig* rig = introCam.TryGet()) {
    // Set before the object is activated, so that the rig already has its target when it comes up.
    rig->lookAtObject = eventObject;
    rig->object().SetActive(true);
  }
  SetHudVisible(false);
  // Stays null when the vehicle is not in play, and ResumeVehicle then changes nothing.
  m_pausedVehicle = nullptr;
  if (PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
      vehicle && vehicle->vehicleState == VehicleState::InGame) {
    vehicle->vehicleState = VehicleState::Paused;
    m_pausedVehicle = vehicle;
  }
}

void EventCameraTrigger::ResumeVehicle() {
  // A vehicle that has left Paused in the meantime keeps its new state.
  if (PlayerVehicle* vehicle = m_pausedVehicle.TryGet();
      vehicle && vehicle->vehicleState == VehicleState::Paused)
    vehicle->vehicleState = VehicleState::InGame;
  m_pausedVehicle = nullptr;
}

void EventCameraTrigger::EndShot() {
  // Has no effect after the timed resume, which emptied the reference; it matters when OnDisable
  // ends the shot during the hold.
  ResumeVehicle();
  // The player's camera object is activated before the intro rig goes, so that there is no moment
  // between with both off.
  if (engine::SceneObject* playerCamera = PlayerCamera()) playerCamera->SetActive(true);
  if (FixPositionedFollowCameraRig* rig = introCam.TryGet()) {
    rig->object().SetActive(false);
    rig->lookAtObject = nullptr;
  }
  SetHudVisible(true);
  m_shotInProgress = false;
}

}  // namespace game
