#pragma once

// The forerunner of the forward-follow flight controller, still selectable by name: the
// forward target, a sideways translation and the airframe roll built into one component, and a
// forward force from the speed input.

#include <glm/glm.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/flight/forward_target_controller.h"
#include "game/player/flight/ql_vehicle_controller.h"

namespace game {

class PlayerUberController : public QLVehicleController {
 public:
  /// Its own three modes; the forward-follow controller has more.
  enum class controllerModes { LookAtOnly = 0, OrthogonalOnly = 1, LookAtAndOrthogonal = 2 };

  bool debug = false;
  float forwardTargetDistance = 1;
  float forwardTargetInterpolation = 0.5f;
  float scaleFactor = 1;
  glm::vec3 forwardTargetPos{0};
  glm::vec3 currentForwardTargetPos{0};
  glm::vec3 _currentForwardTargetVector{0};
  bool clampForwardTargetPos = false;
  float forwardTargetHeightMax = 0;
  float forwardTargetHeightMin = 0;
  bool enableDirectMovement = false;
  bool enableLookAt = false;
  ForwardTargetModes forwardTargetMode = ForwardTargetModes::Disabled;
  controllerModes controllerMode = controllerModes::LookAtAndOrthogonal;
  bool enableAirFrameRoll = true;
  float maxRollAngle = 45;  ///< Degrees at full yaw.
  float rollInterpolation = 0.1f;
  glm::vec3 previousMovementVector{0};
  float orthogonalMovementThreshold = 0;
  float orthogonalMovementFactor = 0;
  float orthogonalMovementInterpolation = 0.2f;
  engine::Ref<engine::SceneObject> AirFrame;
  float engineThrust = 0;
  float velocity = 0;
  engine::Ref<engine::RigidBody> m_rigidbody;
  float maxAltitude = 75;
  float minAltitude = 2;
  float durationOfDisabledInputOnCollision = 0;
  bool disableInput = false;

  void ResetController() override;
  void GetInput();
  void UpdateOrthogonalMovement();
  void UpdateForwardTarget();
  void ApplyAirframeRoll();
  void CalculateFixedForwardTarget();
  void CalculateWorldSpaceForwardfTarget();
  void CalculateLocalSpaceForwardTarget();

  static void Describe(engine::Type<PlayerUberController>& type);

 protected:
  void OnEnable() override;
  void Start() override;
  void PhysicsStep() override;
  void OnContactEnter(const engine::Contact& contact) override;

 private:
  engine::Routine TempDisableMovementInput();
};

ENUM_NAMES(PlayerUberController::controllerModes, LookAtOnly, OrthogonalOnly, LookAtAndOrthogonal);

}  // namespace game
