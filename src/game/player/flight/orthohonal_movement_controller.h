#pragma once

// Pushes the vehicle sideways and up or down along its own axes without turning it: the
// "orthogonal" part of the forward-follow flight. A record inside the flight controller, which
// hands it the stick values each physics step.

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace engine {
class RigidBody;
class SceneObject;
}  // namespace engine

namespace game {

/// Which pushes a movement controller applies.
enum class MovementMode { SideWaysOnly = 0, AltitudeOnly = 1, Both = 2 };
ENUM_NAMES(MovementMode, SideWaysOnly, AltitudeOnly, Both);

struct OrthohonalMovementController {
  using Mode = MovementMode;

  engine::Ref<engine::SceneObject> owner;
  Mode mode = Mode::Both;
  float steeringThreshold = 0;
  float orthogonalMovementFactor = 0;
  float orthogonalMovementInterpolation = 0.2f;
  /// No vertical push above this height.
  float maxAltitude = 0;
  float minAltitude = 0;
  engine::Ref<engine::RigidBody> ownerRigidBody;
  float debug_currentYawInput = 0;
  float debug_currentPitchInput = 0;

  void UpdateOrthogonalMovement(float horizontalInputAmount, float verticalInputAmount);
  void Reset() {}

  static void Describe(engine::Type<OrthohonalMovementController>& type);
};

}  // namespace game
