/*
 * Runs the pad's two scripted flights. SpawnPlayer reads the level manager's spawn state and
 * either gives control at once or starts the take-off; RequestLanding starts the landing. Starting
 * a flight sets up the animators and raises a progress flag; in proxy mode LateUpdate then carries
 * the poses over each frame. The take-off ends at the path hand-overs, the landing at the camera
 * path's OnFinished event.
 */
#include "game/level/spawning/player_spawn_point.h"

#include "engine/animation/camera_path.h"
#include "engine/animation/path_animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/level/flow/current_player.h"
#include "game/level/flow/level_manager.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/registry/level_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/player_script.h"
#include "game/player/schemes/control_scheme.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/audio/sound_kit_audio_source.h"
#include "game/world/camera/follow_camera_script.h"

namespace game {

namespace {

using Substate = VechicleStateInGameSubstates;

engine::SceneObject* PlayerCameraObject() {
  PlayerScript* player = PlayerScript::CurrentPlayer();
  return player ? player->playerCamera.TryGet() : nullptr;
}

void ResetFollowCamera() {
  if (FollowCameraScript* camera = PlayerFollowCamera()) camera->ResetCameraRig(true, true, true);
}

void Play(engine::PathAnimator* animator) {
  if (animator) animator->Play();
}

void Pause(engine::PathAnimator* animator) {
  if (animator) animator->Pause();
}

// A null orientation target leaves the animator's present one alone: the vehicle paths pass null,
// while the camera paths pass the helicopter.
void Animate(engine::PathAnimator* animator, engine::SceneObject* target,
             engine::SceneObject* orientationTarget) {
  if (!animator) return;
  animator->animationObject = target;
  if (orientationTarget) animator->orientationTarget = orientationTarget;
}

}  // namespace

void PlayerSpawnPoint::Describe(engine::Type<PlayerSpawnPoint>& type) {
  type.Field("landingEnabled", &PlayerSpawnPoint::landingEnabled, "landing requests are accepted")
      .Field("spawnPointID", &PlayerSpawnPoint::spawnPointID, "the id the level registers it by")
      .Field("controlPlaybackForCameraPath", &PlayerSpawnPoint::controlPlaybackForCameraPath,
             "the pad starts the camera paths itself")
      .Field("controlPlaybackForVehiclePath", &PlayerSpawnPoint::controlPlaybackForVehiclePath)
      .Field("useProxyAnim", &PlayerSpawnPoint::useProxyAnim,
             "the paths move a proxy whose poses the pad copies")
      .Field("cameraMovementBlendDuration", &PlayerSpawnPoint::cameraMovementBlendDuration,
             "seconds of the camera hand-over blend")
      .Field("proxyAnimPrefab", &PlayerSpawnPoint::proxyAnimPrefab,
             "holds the four path animators: vehicle and camera take-off, vehicle and camera "
             "landing")
      .Field("vehicleTakOffPathAnimator", &PlayerSpawnPoint::vehicleTakOffPathAnimator)
      .Field("cameraTakOffPathAnimator", &PlayerSpawnPoint::cameraTakOffPathAnimator)
      .Field("vehicleLandingPathAnimator", &PlayerSpawnPoint::vehicleLandingPathAnimator)
      .Field("cameraLandingPathAnimator", &PlayerSpawnPoint::cameraLandingPathAnimator)
      .Field("vehicleTakeOffPath", &PlayerSpawnPoint::vehicleTakeOffPath)
      .Operation("SpawnPlayer", &PlayerSpawnPoint::SpawnPlayer)
      .Operation("RequestLanding", &PlayerSpawnPoint::RequestLanding)
      .Operation("EnableLanding", &PlayerSpawnPoint::EnableLanding)
      .Operation("DisableLanding", &PlayerSpawnPoint::DisableLanding);
}
REGISTER_COMPONENT(PlayerSpawnPoint, engine::Component);

void PlayerSpawnPoint::OnCreate() { _soundKitAudioSource = GetComponent<SoundKitAudioSource>(); }

// Reads the source's world position as if it were local to the pad. This fits because
// CreateAnimProxy puts the proxy at the origin without rotation. A source at (0, 5, 0) and an
// unrotated, unscaled pad at (100, 0, 0) give (100, 5, 0).
glm::vec3 PlayerSpawnPoint::MappedPosition(const engine::SceneObject& source) const {
  return object().TransformPoint(source.position());
}

// The pad's rotation stands on the left, so the source's rotation is taken within the pad's frame;
// the reverse order would turn the pose about the wrong axes on a rotated pad.
glm::quat PlayerSpawnPoint::MappedRotation(const engine::SceneObject& source) const {
  return object().rotation() * source.rotation();
}

// The proxy and the vehicle are set up before the state is read, because the branches below use
// the animators and the bound references. A spawn state other than the two tested adds nothing to
// the plain player spawn.
void PlayerSpawnPoint::SpawnPlayer() {
  if (useProxyAnim && !_RefToProxyAnimObject) CreateAnimProxy();
  BindPlayerVehicle();
  if (PlayerScript* player = PlayerScript::CurrentPlayer()) player->Spawn();
  LevelManager* manager = LevelSystems::LevelManager();
  if (!manager) return;
  if (manager->playerSpawnState == Substate::UnderPlayerControl)
    SpawnUnderPlayerControll();
  else if (manager->playerSpawnState == Substate::TakeOff)
    SpawnPlayerTakingOff();
}

void PlayerSpawnPoint::CreateAnimProxy() {
  LevelObjectFactory* factory = LevelSystems::LevelObjectFactory();
  // The proxy reference stays empty when the template or the factory is missing, so the next spawn
  // or landing in proxy mode tries again.
  if (!proxyAnimPrefab || !factory) return;
  _RefToProxyAnimObject =
      factory->CreatePooled(*proxyAnimPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0));
  engine::SceneObject* proxy = _RefToProxyAnimObject.TryGet();
  if (!proxy) return;
  std::vector<engine::PathAnimator*> animators =
      proxy->GetComponentsInChildren<engine::PathAnimator>(true);
  // Animators are assigned purely by the order in which the search returns them, so reordering
  // them in the template swaps the paths. If only two are found, the landing slots keep what they
  // had; any beyond the fourth are ignored.
  engine::Ref<engine::PathAnimator>* slots[] = {
      &vehicleTakOffPathAnimator, &cameraTakOffPathAnimator, &vehicleLandingPathAnimator,
      &cameraLandingPathAnimator};
  for (std::size_t i = 0; i < std::size(slots) && i < animators.size(); ++i)
    *slots[i] = animators[i];
}

// Runs at each spawn and each landing request, so a helicopter that has been replaced since is
// picked up; without one the body reference is emptied.
void PlayerSpawnPoint::BindPlayerVehicle() {
  _currentPlayerVehicle = PlayerScript::CurrentPlayerVehicle();
  PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet();
  _playerRigidBody = vehicle ? vehicle->GetComponent<engine::RigidBody>() : nullptr;
}

void PlayerSpawnPoint::SpawnUnderPlayerControll() {
  LevelManager* manager = LevelSystems::LevelManager();
  if (manager && manager->useStartingPoint)
    if (PlayerScript* player = PlayerScript::CurrentPlayer())
      player->Spawn(object().position(), object().localRotation());
  if (PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet()) {
    vehicle->ChangeState(VehicleState::InGame);
    // Written directly: the vehicle's previous sub-state stays as it was.
    vehicle->inGameStateSubState = Substate::UnderPlayerControl;
  }
  ResetFollowCamera();
}

void PlayerSpawnPoint::SpawnPlayerTakingOff() {
  PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet();
  // In proxy mode the animators keep driving their own objects inside the proxy; otherwise they
  // are pointed at the helicopter and the player's camera.
  if (!useProxyAnim && vehicle) {
    Animate(vehicleTakOffPathAnimator.TryGet(), &vehicle->object(), nullptr);
    Animate(cameraTakOffPathAnimator.TryGet(), PlayerCameraObject(), &vehicle->object());
  }
  Play(vehicleTakOffPathAnimator.TryGet());
  if (controlPlaybackForCameraPath) Play(cameraTakOffPathAnimator.TryGet());
  engine::PathAnimator* path = vehicleTakOffPathAnimator.TryGet();
  engine::SceneObject* animated = path ? path->animationObject.TryGet() : nullptr;
  // Puts the helicopter on the path in the same call instead of waiting for LateUpdate. A path
  // that animates the helicopter itself is excluded, since mapping its own pose would apply the
  // pad's transform on top of it.
  if (vehicle && animated && animated != &vehicle->object())
    vehicle->object().SetPositionAndRotation(MappedPosition(*animated), MappedRotation(*animated));
  takeOffInProgress = true;
  if (SoundKitAudioSource* sound = _soundKitAudioSource.TryGet()) sound->Play();
}

void PlayerSpawnPoint::LateUpdate() {
  if (playerHasLanded) FollowLandingPath();
  if (!useProxyAnim) return;
  if (landingInProgress) FollowLandingPath();
  if (takeOffInProgress) TakeOffUpdate();
}

// In proxy mode the poses go through the pad's current transform each frame, so the helicopter and
// the camera follow a ship that moves or turns under them.
void PlayerSpawnPoint::FollowLandingPath() {
  PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet();
  engine::PathAnimator* path = vehicleLandingPathAnimator.TryGet();
  engine::SceneObject* animated = path ? path->animationObject.TryGet() : nullptr;
  if (vehicle && animated)
    vehicle->object().SetPositionAndRotation(MappedPosition(*animated), MappedRotation(*animated));
  engine::PathAnimator* cameraPath = cameraLandingPathAnimator.TryGet();
  engine::SceneObject* cameraAnimated = cameraPath ? cameraPath->animationObject.TryGet() : nullptr;
  engine::SceneObject* camera = PlayerCameraObject();
  if (camera && cameraAnimated && camera != cameraAnimated)
    camera->SetPositionAndRotation(MappedPosition(*cameraAnimated),
                                   MappedRotation(*cameraAnimated));
}

void PlayerSpawnPoint::TakeOffUpdate() {
  PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet();
  engine::PathAnimator* vehiclePath = vehicleTakOffPathAnimator.TryGet();
  if (vehicle && vehiclePath && vehiclePath->playing()) {
    if (engine::SceneObject* animated = vehiclePath->animationObject.TryGet()) {
      // The gap to the target is divided by one physics step to get the velocity that closes it in
      // that step: 0.1 units with a step of 0.02 seconds gives 5 units per second.
      const glm::vec3 target = object().TransformPoint(animated->localPosition());
      if (engine::RigidBody* body = _playerRigidBody.TryGet())
        body->SetVelocity((target - vehicle->object().position()) /
                          engine::Time::physicsStepTime());
      vehicle->object().SetRotation(MappedRotation(*animated));
    }
    // This call may complete the whole take-off, which clears takeOffInProgress; the return then
    // keeps the camera steps and the completion check below from running on a finished flight.
    if (vehiclePath->percentage() > kVehiclePathHandOver) {
      VehicleTakeOffFinished();
      if (!takeOffInProgress) return;
    }
  }
  engine::PathAnimator* cameraPath = cameraTakOffPathAnimator.TryGet();
  if (cameraPath && cameraPath->playing()) {
    engine::SceneObject* animated = cameraPath->animationObject.TryGet();
    if (engine::SceneObject* camera = PlayerCameraObject(); camera && animated)
      camera->SetPositionAndRotation(MappedPosition(*animated), MappedRotation(*animated));
    if (cameraPath->percentage() > kCameraPathHandOver) TakeOffCameraPathFinished();
  }
  const bool cameraPlaying = cameraPath && cameraPath->playing();
  const bool vehiclePlaying = vehiclePath && vehiclePath->playing();
  // The finish when the camera path hands over first: with the camera past 0.85 and paused, and
  // the vehicle path still playing at, say, 0.6, the player gets control in this same frame.
  if (!cameraPlaying && vehiclePlaying) TakeOffCompleted();
}

void PlayerSpawnPoint::VehicleTakeOffFinished() {
  if (engine::RigidBody* body = _playerRigidBody.TryGet()) body->isKinematic = false;
  Pause(vehicleTakOffPathAnimator.TryGet());
  // Deactivating the proxy also stops the camera path. When the vehicle path gets here first,
  // hand the camera over and complete the take-off now, or the helicopter would stay out of
  // the player's control for good.
  const bool cameraStillOnPath = cameraTakOffPathAnimator && cameraTakOffPathAnimator->playing();
  // Must come after the playing test above, which would otherwise see a stopped camera path and
  // skip the hand-over below.
  if (engine::SceneObject* proxy = _RefToProxyAnimObject.TryGet()) proxy->SetActive(false);
  StopTakeOffSound();
  if (cameraStillOnPath) {
    TakeOffCameraPathFinished();
    TakeOffCompleted();
  }
}

void PlayerSpawnPoint::TakeOffCameraPathFinished() {
  engine::PathAnimator* cameraPath = cameraTakOffPathAnimator.TryGet();
  FollowCameraScript* follow = PlayerFollowCamera();
  engine::SceneObject* camera = PlayerCameraObject();
  // The follow camera is first moved to the player camera's present pose, so the view does not
  // jump, and then given the path's velocity so that the motion carries on.
  if (follow && camera && cameraPath) {
    follow->MoveCameraToPosition(camera->position(), camera->rotation(), glm::vec3(0));
    follow->forceUpdate = true;
    follow->AddExternalMovement(TakeOffCameraVelocity(), cameraMovementBlendDuration);
  }
  // Paused even when there is no follow camera to take over, because TakeOffUpdate completes the
  // take-off only once this path has stopped playing.
  Pause(cameraPath);
}

glm::vec3 PlayerSpawnPoint::TakeOffCameraVelocity() const {
  const engine::PathAnimator* cameraPath = cameraTakOffPathAnimator.TryGet();
  const engine::CameraPath* path = cameraPath ? cameraPath->currentPath() : nullptr;
  if (!path) return glm::vec3(0);
  const float percentage = cameraPath->percentage();
  // The path answers in world space, where its proxy stands; the paths are authored in the
  // pad's frame, so the direction is taken back into the proxy's frame and then carried into
  // the pad's. The follow camera moves by a world velocity: one left in the pad's frame would
  // push the camera sideways from a pad that is turned (a pad on a ship that has turned).
  glm::vec3 direction = path->GetPathDirection(percentage);
  if (const engine::SceneObject* proxy = _RefToProxyAnimObject.TryGet())
    direction = proxy->InverseTransformDirection(direction);
  // Unit direction times speed gives the velocity: (0, 0, 1) at speed 12, on an unscaled pad
  // turned 90 degrees about y, becomes (12, 0, 0).
  return object().TransformVector(direction * path->GetPathSpeed(percentage));
}

void PlayerSpawnPoint::TakeOffCompleted() {
  takeOffInProgress = false;
  if (PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet()) {
    vehicle->ChangeState(VehicleState::InGame);
    vehicle->inGameStateSubState = Substate::UnderPlayerControl;
    // The player takes the helicopter here: its sticks start at rest (the mouse in the middle),
    // not wherever they were left during the take-off.
    if (ControlManager* controls = ControlManager::instance.TryGet())
      if (ControlScheme* scheme = controls->selectedControlScheme.TryGet())
        scheme->PrepareInputDevices();
  }
  StopTakeOffSound();
}

void PlayerSpawnPoint::StopTakeOffSound() {
  if (SoundKitAudioSource* sound = _soundKitAudioSource.TryGet()) sound->Stop();
}

// Binds first, since both the test and LandPlayer use the vehicle. LandPlayer changes the
// sub-state to Landing, so a request during a running landing is refused and LandingFinished is
// not subscribed twice.
void PlayerSpawnPoint::RequestLanding() {
  BindPlayerVehicle();
  PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet();
  if (landingEnabled && vehicle && vehicle->inGameStateSubState == Substate::UnderPlayerControl)
    LandPlayer();
}

void PlayerSpawnPoint::LandPlayer() {
  // VehicleTakeOffFinished switches the proxy off, so an existing one has to be switched on again
  // before its landing paths are played.
  if (useProxyAnim && !_RefToProxyAnimObject)
    CreateAnimProxy();
  else if (engine::SceneObject* proxy = _RefToProxyAnimObject.TryGet())
    proxy->SetActive(true);
  landingInProgress = true;
  PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet();
  if (vehicle) vehicle->inGameStateSubState = Substate::Landing;
  if (!useProxyAnim && vehicle) {
    Animate(vehicleLandingPathAnimator.TryGet(), &vehicle->object(), nullptr);
    Animate(cameraLandingPathAnimator.TryGet(), PlayerCameraObject(), &vehicle->object());
  }
  Play(vehicleLandingPathAnimator.TryGet());
  if (controlPlaybackForCameraPath) Play(cameraLandingPathAnimator.TryGet());
  // The end of the camera path, not of the vehicle path, finishes the landing; LandingFinished
  // pauses the vehicle path wherever it is by then.
  if (engine::PathAnimator* cameraPath = cameraLandingPathAnimator.TryGet())
    cameraPath->OnFinished.Add(this, &PlayerSpawnPoint::LandingFinished);
}

// The proxy stays active and the paths are only paused, because FollowLandingPath goes on reading
// the animated objects' poses once playerHasLanded is set.
void PlayerSpawnPoint::LandingFinished() {
  playerHasLanded = true;
  landingInProgress = false;
  Pause(vehicleLandingPathAnimator.TryGet());
  Pause(cameraLandingPathAnimator.TryGet());
  if (PlayerVehicle* vehicle = _currentPlayerVehicle.TryGet()) {
    vehicle->ChangeState(VehicleState::Idle);
    vehicle->inGameStateSubState = Substate::Idle;
  }
  // Pairs with the Add in LandPlayer, so a later landing does not run this handler twice.
  if (engine::PathAnimator* cameraPath = cameraLandingPathAnimator.TryGet())
    cameraPath->OnFinished.Remove(this, &PlayerSpawnPoint::LandingFinished);
}

}  // namespace game
