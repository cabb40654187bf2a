#pragma once

// The in-game camera rig behind the player's helicopter. Its body is moved by velocity on every
// physics step toward the place the active preset gives in the helicopter's frame, while it
// aims at a point on the helicopter and banks into turns. The player switches presets with the
// camera button; a hard push forward or on the pitch returns to preset 0. Take-off and on-rails
// sections hand over the end pose and speed of their camera path, which is blended out. When
// the helicopter explodes the rig backs away from the wreck.
//
// | operation (by name) | effect                      |
// |---------------------|-----------------------------|
// | SetCameraPos_Zero   | preset 0 at once            |
// | SetCameraPos_ZOne   | preset 1 at once            |

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/camera/follow_camera_pos.h"

namespace engine {
class RigidBody;
}

namespace game {

enum class FollowCameraState { Idle = 0, Following = 1, BlendingExternalInput = 2 };
ENUM_NAMES(FollowCameraState, Idle, Following, BlendingExternalInput);

class FollowCameraScript : public CameraRig {
 public:
  using State = FollowCameraState;

  State state = State::Idle;
  engine::Ref<engine::SceneObject> objectToFollow;  ///< The current vehicle when not set.
  bool lockCameraPosition = false;                  ///< Reach the target place in one step.
  bool lockCameraRotation = false;                  ///< Copy the followed object's rotation.
  bool useDynamicOffset = false;
  std::vector<FollowCameraPos> positions;  ///< Presets; 0 is the default.
  float cameraPosTween = 0.05f;            ///< Per-step blend of preset changes and the aim point.
  float velocityInputThreshold = 0.95f;    ///< Forward input that returns to preset 0.
  float pitchInputThreshold = 0.2f;        ///< Pitch input that returns to preset 0.
  glm::vec3 cameraAimOffsetPosition{0};    ///< The aim point now, in the followed frame.
  bool forceUpdate = false;  ///< Follow also while the vehicle is not under player control.
  int currentPosIndex = 0;
  glm::vec3 currentMinOffset{0};
  glm::vec3 currentMaxOffset{0};
  float currentMinHeight = 0;
  glm::vec3 targetLookAtPos{0};
  float currentCamearPosTweenValue = 1;  ///< Progress of a preset change; 1 when settled.

  float externalBlend() const { return m_currentExternalMovementInterpolation; }

  void ReadyRig() override;
  void ResetCameraRig(bool movement, bool position, bool rotation);
  void MoveCameraToPosition(glm::vec3 customPosition, glm::quat customRotation, glm::vec3 velocity);
  void AddExternalMovement(glm::vec3 velocity, float duration);
  void SetCameraPos(int index, bool tween);
  void SetCameraPos_Zero() { SetCameraPos(0, false); }
  void SetCameraPos_ZOne() { SetCameraPos(1, false); }
  void OnChangeCameraPos(int index);

  void FindObjectToFollow();
  void ResetRigInducedMovement();
  void ResetCameraPosition();
  void ResetCameraRotation();
  glm::vec3 CalculateWouldBeFixedCameraPosition(glm::vec3 offset, bool tween) const;

  static void Describe(engine::Type<FollowCameraScript>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void PhysicsStep() override;

 private:
  glm::vec3 CalculateRigBasedVelocity();
  void CalculateRigBasedRotation();
  void PlayerExplodingUpdate();
  void ReturnToDefaultPresetOnHardInput(const PlayerVehicle& vehicle);
  const FollowCameraPos& PresetAt(int index) const;
  const FollowCameraPos& Preset() const { return PresetAt(currentPosIndex); }

  glm::vec3 m_cameraDynamicOffset{0};
  float m_currentTilt = 0;  // degrees
  glm::vec3 m_previous2DDirection{0};
  glm::vec3 m_externalVelocity{0};
  float m_currentExternalMovementInterpolation = 0;
  float m_interpolationDuration = 0;  // seconds
  engine::Ref<PlayerVehicle> m_currentPlayerVehicle;
  VechicleStateInGameSubstates m_previousState = VechicleStateInGameSubstates::Idle;
  engine::Ref<engine::RigidBody> m_rigidbody;
};

}  // namespace game
