/*
 * Takes the helicopter and the camera away from the player and moves them along two animated
 * paths, then gives them back. A request records the current vehicle and its body, MayStart
 * decides, and StartTheSection starts the paths, directly or behind a screen transition. While the
 * section runs, LateUpdate copies proxy poses if asked to and watches the finish thresholds. Each
 * path ends through its own method, called by the animator or by LateUpdate, and both lead to
 * CheckIfOnTheRailsIsFinished, which ends the section according to finishedBaseOnPath. The flag
 * inProgress guards the start and the end.
 */
#include "game/level/rails/on_the_rails_section.h"

#include "engine/animation/camera_path.h"
#include "engine/animation/path_animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/level/flow/current_player.h"
#include "game/level/flow/in_game_screen.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/in_game_screen_object.h"
#include "game/world/camera/follow_camera_script.h"

namespace game {

namespace {
constexpr float kTransitionSeconds = 1;

engine::SceneObject* PlayerCameraObject() {
  PlayerScript* player = PlayerScript::CurrentPlayer();
  return player ? player->playerCamera.TryGet() : nullptr;
}
}  // namespace

void OnTheRailsSection::Describe(engine::Type<OnTheRailsSection>& type) {
  using O = OnTheRailsSection;
  type.Field("useProxyAnim", &O::useProxyAnim, "the paths move proxies whose poses are copied")
      .Field("trigggerOnEnable", &O::trigggerOnEnable, "ask to start when enabled")
      .Field("showTransition", &O::showTransition, "start behind the camera-change transition")
      .Field("freezePlayerOnFinish", &O::freezePlayerOnFinish)
      .Field("controlPlaybackForCameraPath", &O::controlPlaybackForCameraPath)
      .Field("controlPlaybackForVehiclePath", &O::controlPlaybackForVehiclePath)
      .Field("finishedBaseOnPath", &O::finishedBaseOnPath, "which path ends the section")
      .Field("vehiclePathFinishThreshold", &O::vehiclePathFinishThreshold, "share of the path")
      .Field("vehiclePathAnimator", &O::vehiclePathAnimator)
      .Field("cameraPathFinishThreshold", &O::cameraPathFinishThreshold, "share of the path")
      .Field("cameraMovementBlendDuration", &O::cameraMovementBlendDuration, "seconds")
      .Field("cameraPathAnimator", &O::cameraPathAnimator)
      .Field("proxyTransform", &O::proxyTransform, "the proxies' frame; empty: this object")
      .Operation("RequestOnTHeRailHookUp", &O::RequestOnTHeRailHookUp)
      .Operation("EnableOnTheRails", &O::EnableOnTheRails)
      .Operation("Stop", &O::Stop);
}
REGISTER_COMPONENT(OnTheRailsSection, engine::Component);

void OnTheRailsSection::OnEnable() {
  // Set before a request can start the section, because the mapping methods use proxyTransform
  // without checking it.
  if (!proxyTransform) proxyTransform = &object();
  enableRails = true;
  if (trigggerOnEnable) RequestOnTHeRailHookUp();
}

// Switching the object off in mid-section ends both paths, whatever finishedBaseOnPath says, so
// that neither animator keeps a handler or a target from here. The camera goes first: its method
// switches forceUpdate on, and finishing the section switches it off again.
void OnTheRailsSection::OnDisable() {
  if (!inProgress) return;
  OnCameraPathFinished();
  OnVehiclePathFinished();
  OnTheRailsFinished();
}

// Reads the proxy's position as a point in the frame of proxyTransform, so one authored path can
// be replayed anywhere. With the frame at (100, 0, 0), unrotated and unscaled, a proxy at (5, 2,
// 0) puts the vehicle at (105, 2, 0).
glm::vec3 OnTheRailsSection::MappedPosition(const engine::SceneObject& source) const {
  return proxyTransform->TransformPoint(source.position());
}

glm::quat OnTheRailsSection::MappedRotation(const engine::SceneObject& source) const {
  // The order matters: the proxy's own rotation applies first and the frame's on top of it.
  // Swapped, the result would differ as soon as both are rotated.
  return proxyTransform->rotation() * source.rotation();
}

// The vehicle must be fetched before MayStart, which judges the stored reference. A request that
// is refused is dropped, not kept for later.
void OnTheRailsSection::RequestOnTHeRailHookUp() {
  _currentPlayerVehicle = PlayerScript::CurrentPlayerVehicle();
  PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet();
  _playerRigidBody = vehicle ? vehicle->GetComponent<engine::RigidBody>() : nullptr;
  if (MayStart()) PrepareToStartOnTheRailsSection();
}

void OnTheRailsSection::PrepareToStartOnTheRailsSection() {
  InGameScreenObject* screen = InGameScreen();
  if (!showTransition || !screen) {
    StartTheSection();
    return;
  }
  // The section may have been switched off, or the player may have lost control, while the
  // screen faded; it then does not start at all, and the screen clears again.
  screen->ShowCameraChangeTransition(kTransitionSeconds,
                                     [self = engine::Ref<OnTheRailsSection>(this)] {
                                       // The callback holds a reference instead of the bare
                                       // pointer: if the section is destroyed during the fade,
                                       // self is empty and the screen is cleared as for a refused
                                       // start.
                                       if (self && self->MayStart()) {
                                         self->StartTheSection();
                                       } else if (InGameScreenObject* faded = InGameScreen()) {
                                         faded->HideTransition();
                                       }
                                     });
}

// Needs player control, so a section cannot start while another has taken the same vehicle, since
// StartTheSection sets NotUnderPlayerControl.
bool OnTheRailsSection::MayStart() const {
  const PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet();
  return isActiveAndEnabled() && enableRails && !inProgress && vehicle &&
         vehicle->inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
}

void OnTheRailsSection::StartTheSection() {
  if (debug) engine::log::Info("OnTheRailsSection: StartTheSection");
  inProgress = true;
  PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet();
  // Without proxies the animators move the real vehicle and camera, with the camera path oriented
  // to the vehicle. With proxies they keep their authored targets and LateUpdate copies the poses.
  // The targets must be set before Play below.
  if (!useProxyAnim && vehicle) {
    if (engine::PathAnimator* path = vehiclePathAnimator.TryGet())
      path->animationObject = &vehicle->object();
    if (engine::PathAnimator* path = cameraPathAnimator.TryGet()) {
      path->animationObject = PlayerCameraObject();
      path->orientationTarget = &vehicle->object();
    }
  }
  if (showTransition)
    if (InGameScreenObject* screen = InGameScreen()) screen->HideTransition();
  if (vehicle) vehicle->inGameStateSubState = VechicleStateInGameSubstates::NotUnderPlayerControl;
  if (engine::PathAnimator* path = vehiclePathAnimator.TryGet()) {
    path->Play();
    path->OnFinished.Add(this, &OnTheRailsSection::OnVehiclePathFinished);
  }
  if (engine::PathAnimator* path = cameraPathAnimator.TryGet()) {
    // Without the flag the camera path is not started here, but its end is still listened for.
    if (controlPlaybackForCameraPath) path->Play();
    path->OnFinished.Add(this, &OnTheRailsSection::OnCameraPathFinished);
  }
}

void OnTheRailsSection::LateUpdate() {
  // Copying comes before the finish checks, because ending a path clears its animationObject and
  // the last pose could no longer be read.
  if (useProxyAnim) {
    PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet();
    engine::PathAnimator* vehiclePath = vehiclePathAnimator.TryGet();
    if (vehicle && vehiclePath && vehiclePath->playing())
      if (engine::SceneObject* animated = vehiclePath->animationObject.TryGet())
        vehicle->object().SetPositionAndRotation(MappedPosition(*animated),
                                                 MappedRotation(*animated));
    engine::PathAnimator* cameraPath = cameraPathAnimator.TryGet();
    engine::SceneObject* camera = PlayerCameraObject();
    if (camera && cameraPath && cameraPath->playing())
      if (engine::SceneObject* animated = cameraPath->animationObject.TryGet())
        camera->SetPositionAndRotation(MappedPosition(*animated), MappedRotation(*animated));
  }
  if (!inProgress) return;
  // The threshold has to be exceeded: at 0.9, a reading of 0.9 goes on and 0.91 ends the path. The
  // flag stops the method from running again every frame while the section waits for the camera.
  if (vehiclePathAnimator && vehiclePathAnimator->percentage() > vehiclePathFinishThreshold &&
      !playerVehiclePathFinished)
    OnVehiclePathFinished();
  // Tests inProgress again, since the vehicle path may just have ended the whole section.
  if (inProgress && cameraPathAnimator &&
      cameraPathAnimator->percentage() > cameraPathFinishThreshold)
    OnCameraPathFinished();
}

// Has no guard of its own against a second run: OnDisable calls it even if the path has already
// ended, so whatever is added here must bear repeating.
void OnTheRailsSection::OnVehiclePathFinished() {
  playerVehiclePathFinished = true;
  if (engine::PathAnimator* path = vehiclePathAnimator.TryGet()) {
    // Removed before Stop, so that stopping the path cannot lead back into this method.
    path->OnFinished.Remove(this, &OnTheRailsSection::OnVehiclePathFinished);
    path->animationObject = {};
    path->Stop();
  }
  if (engine::RigidBody* body = _playerRigidBody.TryGet(); body && freezePlayerOnFinish)
    body->FreezeAll();
  if (PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet())
    if (QLVehicleController* controller = vehicle->currentVehicleController.TryGet())
      controller->ResetController();
  CheckIfOnTheRailsIsFinished();
}

void OnTheRailsSection::OnCameraPathFinished() {
  // The animator, LateUpdate and OnDisable can all get here; the flag lets the hand-over to the
  // follow camera happen once.
  if (cameraPathFinished) return;
  cameraPathFinished = true;
  engine::PathAnimator* path = cameraPathAnimator.TryGet();
  if (path) path->OnFinished.Remove(this, &OnTheRailsSection::OnCameraPathFinished);
  FollowCameraScript* follow = PlayerFollowCamera();
  if (follow && path) {
    // The rig is reset first and then placed at the pose where the path left off, so the reset
    // does not undo the placement.
    follow->ResetCameraRig(true, false, false);
    if (engine::SceneObject* animated = path->animationObject.TryGet())
      follow->MoveCameraToPosition(MappedPosition(*animated), MappedRotation(*animated),
                                   glm::vec3(0));
    // Lets the camera keep its pace instead of stopping dead: the path's speed at this point is
    // passed on along the camera's forward axis, +Z. At speed 20 with an unrotated camera that is
    // (0, 0, 20), given with the blend duration. Without a route the speed is 0. This must be read
    // before the path is stopped below.
    const engine::CameraPath* route = path->currentPath();
    const float speed = route ? route->GetPathSpeed(path->percentage()) : 0;
    const glm::vec3 forward = follow->object().rotation() * glm::vec3(0, 0, 1);
    follow->AddExternalMovement(forward * speed, cameraMovementBlendDuration);
  }
  if (path) {
    path->animationObject = {};
    path->Stop();
  }
  // Set before the check, because the check may finish the section, which switches it off again.
  // If the section still waits for the vehicle path, it stays on until then.
  if (follow) follow->forceUpdate = true;
  CheckIfOnTheRailsIsFinished();
}

// The first path to end may finish the section; the inProgress test then keeps the other from
// finishing it again. With Both, the first call finds one flag set and does nothing, and the
// second ends it.
void OnTheRailsSection::CheckIfOnTheRailsIsFinished() {
  if (!inProgress) return;
  const bool finished =
      (finishedBaseOnPath == PathThatDeterminesFinish::PlayerPath && playerVehiclePathFinished) ||
      (finishedBaseOnPath == PathThatDeterminesFinish::CameraPath && cameraPathFinished) ||
      (finishedBaseOnPath == PathThatDeterminesFinish::Both && playerVehiclePathFinished &&
       cameraPathFinished);
  if (finished) OnTheRailsFinished();
}

// Gives back what StartTheSection took: player control returns to the vehicle, and the follow
// camera is no longer forced to update.
void OnTheRailsSection::OnTheRailsFinished() {
  if (PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet()) {
    vehicle->inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
    vehicle->ChangeState(VehicleState::InGame);
  }
  inProgress = false;
  onTheRailsFinished = true;
  if (FollowCameraScript* follow = PlayerFollowCamera()) follow->forceUpdate = false;
}

}  // namespace game
