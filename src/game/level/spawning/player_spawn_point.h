#pragma once

// A pad from which the player's helicopter starts and on which it can land, on land or on a
// ship (where it moves with the ship). The level manager registers pads by `spawnPointID` and
// asks one to spawn the player: at once under control, or by a scripted take-off along an
// authored vehicle path while the camera follows a camera path, handing over at the end. With
// landing enabled, the pad flies a scripted landing along two more paths and then holds the
// landed helicopter on itself for the rest of the level.
//
// In proxy mode the paths move invisible objects inside a proxy template, and the pad copies
// their poses, mapped into its own frame, onto the helicopter and the camera.
//
// | operation (by name)           | effect                                              |
// |-------------------------------|-----------------------------------------------------|
// | SpawnPlayer                   | spawns the player here, as the level's spawn state says |
// | RequestLanding                | lands the player here, when allowed                 |
// | EnableLanding, DisableLanding | accept or refuse landing requests                   |

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/config/resource_keys.h"

namespace engine {
class CameraPath;
class PathAnimator;
class RigidBody;
}  // namespace engine

namespace game {

class PlayerVehicle;
class SoundKitAudioSource;

class PlayerSpawnPoint : public engine::Component {
 public:
  /// The share of the vehicle take-off path after which physics carries the helicopter on.
  static constexpr float kVehiclePathHandOver = 0.75f;
  /// The share of the camera take-off path after which the follow camera takes over.
  static constexpr float kCameraPathHandOver = 0.85f;

  bool landingEnabled = false;
  bool playerHasLanded = false;  ///< Never cleared again.
  bool landingInProgress = false;
  bool takeOffInProgress = false;
  ResourceKeys::SpawnpointID spawnPointID = ResourceKeys::SpawnpointID::NotSet;
  bool controlPlaybackForCameraPath = true;  ///< The pad starts the camera paths itself.
  bool controlPlaybackForVehiclePath = true;
  bool useProxyAnim = false;
  float cameraMovementBlendDuration = 0.5f;  ///< Seconds of the camera hand-over blend.
  engine::Ref<engine::SceneObject> proxyAnimPrefab;
  engine::Ref<engine::PathAnimator> vehicleTakOffPathAnimator;
  engine::Ref<engine::PathAnimator> cameraTakOffPathAnimator;
  engine::Ref<engine::PathAnimator> vehicleLandingPathAnimator;
  engine::Ref<engine::PathAnimator> cameraLandingPathAnimator;
  engine::Ref<engine::SceneObject> _RefToProxyAnimObject;
  engine::Ref<engine::CameraPath> vehicleTakeOffPath;
  engine::Ref<PlayerVehicle> _currentPlayerVehicle;
  engine::Ref<engine::RigidBody> _playerRigidBody;
  engine::Ref<SoundKitAudioSource> _soundKitAudioSource;

  void SpawnPlayer();
  void CreateAnimProxy();
  void BindPlayerVehicle();
  void SpawnPlayerTakingOff();
  void SpawnUnderPlayerControll();
  void RequestLanding();
  void LandPlayer();
  void LandingFinished();
  void EnableLanding() { landingEnabled = true; }
  void DisableLanding() { landingEnabled = false; }
  void VehicleTakeOffFinished();
  void TakeOffCameraPathFinished();
  void TakeOffCompleted();
  /// The world velocity of the take-off camera where it is on its path, which the follow camera
  /// takes over at the hand-over; zero without a camera path.
  glm::vec3 TakeOffCameraVelocity() const;

  static void Describe(engine::Type<PlayerSpawnPoint>& type);

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  void FollowLandingPath();
  void TakeOffUpdate();
  void StopTakeOffSound();
  /// A pose of `source` moved from proxy space into this pad's frame.
  glm::vec3 MappedPosition(const engine::SceneObject& source) const;
  glm::quat MappedRotation(const engine::SceneObject& source) const;
};

}  // namespace game
