#pragma once

// The flight controller the player flies with. The helicopter always flies forward under its
// own thrust; the aim stick moves a forward target ahead of it, which the helicopter turns
// towards; the sticks routed to the orthogonal and evasive movements push it sideways and up or
// down without turning it; the one-axis velocity input sets how hard the engine pushes. It also
// applies external thrust, a low-altitude penalty and lift, a hard minimum altitude, and the
// visible roll and tilt of the airframe.
//
// Its devices come from the control manager's selected scheme and are bound again whenever
// the control manager reports a change.

#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/flight/evasive_movement_controller.h"
#include "game/player/flight/forward_target_controller.h"
#include "game/player/flight/orthohonal_movement_controller.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/flight/velocity_movement_controller.h"

namespace game {

class ExternalThrustSource;
class PlayerVehicle;
class QLDualAxisInputDevice;
class QLSingleAxisInputDevice;
class SubtleFlyingMovement;

enum class controllerModes {
  LookAtOnly = 0,
  OrthogonalOnly = 1,
  EvasiveOnly = 2,
  LookAtAndOrthogonal = 3,
  LookAtOrthogonalAndEvasive = 4,
};
ENUM_NAMES(controllerModes, LookAtOnly, OrthogonalOnly, EvasiveOnly, LookAtAndOrthogonal,
           LookAtOrthogonalAndEvasive);

enum class InputSource { AimInputDevice = 0, AdhocInputDevice = 1, Blended = 2, None = 3 };
ENUM_NAMES(InputSource, AimInputDevice, AdhocInputDevice, Blended, None);

enum class airframeRollModes { Helicopter = 0, Airplane = 1 };
ENUM_NAMES(airframeRollModes, Helicopter, Airplane);

class PlayerForwardFollowScript : public QLVehicleController {
 public:
  bool muteAimInput = false;
  bool muteEvasiveInput = false;
  bool muteVelocityInput = false;
  bool debug = false;
  controllerModes controllerMode = controllerModes::LookAtAndOrthogonal;
  InputSource evasiveInputSource = InputSource::AdhocInputDevice;
  InputSource orthogonalMovementSource = InputSource::AimInputDevice;
  ForwardTargetController forwardTargetController;
  OrthohonalMovementController orthogonalMovementController;
  EvasiveMovementController evasiveMovementController;
  VelocityMovementController velocityController;
  float inputInterpolation = 0.5f;
  glm::vec3 forwardTargetPos{0};
  glm::vec3 currentForwardTargetPos{0};
  bool enableDirectMovement = false;
  bool enableLookAt = false;
  bool enableAirFrameRoll = true;
  glm::vec3 maxRollAngle{0, 0, 45};  ///< Degrees; its z and its length are used.
  float rollInterpolation = 0.1f;
  airframeRollModes airframRollMode = airframeRollModes::Helicopter;
  engine::Ref<SubtleFlyingMovement> subtleFlyingMovement;
  std::vector<engine::Ref<ExternalThrustSource>> externalThrustSources;
  engine::Ref<engine::SceneObject> _airFrame;
  float engineThrust = 0;
  float lowAltitudePenalty = 0;
  float lowAltitudeLiftForce = 10000;
  float maxAltitude = 75;
  float minAltitude = 2;
  /// Seconds of muted aim after a collision; 0 disables the pause.
  float durationOfDisabledInputOnCollision = 0;
  engine::Ref<QLDualAxisInputDevice> m_adhocInputDevice;
  engine::Ref<QLDualAxisInputDevice> m_aimInputDevice;
  engine::Ref<QLSingleAxisInputDevice> m_velocityInputDevice;
  engine::Ref<PlayerVehicle> m_playerVehicle;
  engine::Ref<engine::RigidBody> m_rigidbody;
  float _subtleMovement = 0;
  engine::CollisionDetection m_rigidBodyCollisionDetectionMode =
      engine::CollisionDetection::Discrete;

  void MuteInput(bool muteAim, bool muteEvasive, bool muteVelocity);
  void MuteInput() override { MuteInput(true, true, true); }
  void UnMuteInput() override { MuteInput(false, false, false); }
  void ResetController() override;

  float externalThurst() const;
  void AddExternalThrustSource(ExternalThrustSource* source);
  void RemoveExternalThrustSource(ExternalThrustSource* source);
  void SetIsKinematic(bool isKinematic);
  /// Makes the body dynamic and gives it this velocity.
  void InitializeWithVelocity(glm::vec3 velocity);
  float GetTravelTimeForDistance(float) const { return 0; }

  void OnControlManagerUpdated() { Setup(); }
  void Setup();
  void BindInputDevices();
  void PrepareInputDevices();
  void ResetInputDevices();
  void GetAimInput();
  glm::vec2 GetRoutedInput(InputSource source) const;
  void ApplyAirframeRoll();

  static void Describe(engine::Type<PlayerForwardFollowScript>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void PhysicsStep() override;
  void OnContactEnter(const engine::Contact& contact) override;

 private:
  engine::Routine TempDisableMovementInput();
  void TakeRigidBody();
};

}  // namespace game
