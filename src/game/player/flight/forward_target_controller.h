#pragma once

// The helicopter steers by looking at a point ahead of it, the forward target. This record,
// inside the forward-follow flight controller, moves that target each physics step by the yaw
// and pitch amounts. In local space it also turns the vehicle towards the target and lets the
// vehicle's directional constraint bend the heading away from the height boundaries.

#include <glm/glm.hpp>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace engine {
class RigidBody;
class SceneObject;
}  // namespace engine

namespace game {

class DirectionalConstraint;
class PlayableAreaBoundary;

enum class ForwardTargetModes { Disabled = 0, Fixed = 1, WorldSpace = 2, LocalSpace = 3 };
ENUM_NAMES(ForwardTargetModes, Disabled, Fixed, WorldSpace, LocalSpace);

struct ForwardTargetController {
  /// A marker moved to the current target, when set.
  engine::Ref<engine::SceneObject> forwardTargetGO;
  ForwardTargetModes forwardTargetMode = ForwardTargetModes::Disabled;
  /// Distance the target moves per unit of yaw or pitch amount.
  float scaleFactor = 0;
  engine::Ref<DirectionalConstraint> forwardTargetConstraint;
  float forwardTargetDistance = 0;
  /// Fraction of the way the target moves to its destination per step.
  float forwardTargetInterpolation = 0.5f;
  bool clampForwardTargetPos = false;
  float forwardTargetHeightMax = 0;
  float forwardTargetHeightMin = 0;
  glm::vec3 _forwardTargetDestinationPos{0};
  glm::vec3 _currentForwardTargetPos{0};
  float _yawInputAmount = 0;
  float _pitchInputAmount = 0;
  engine::Ref<engine::SceneObject> _owner;
  engine::Ref<engine::RigidBody> _ownerRigidbody;
  engine::Ref<engine::SceneObject> _ownerTransform;
  /// The owner's keeper of the level's playable area, taken at reset like the constraint.
  engine::Ref<PlayableAreaBoundary> _areaBoundary;

  engine::SceneObject* owner() const { return _owner.TryGet(); }
  void SetOwner(engine::SceneObject* owner);

  /// Takes the owner's constraint and area keeper and puts the target straight ahead.
  void Reset();
  glm::vec3 GetNewForwardTargetPosition(float yawInputAmount, float pitchInputAmount);
  void UpdateForwardTarget(float yawInputAmount, float pitchInputAmount);
  void CalculateFixedForwardTarget();
  void CalculateWorldSpaceForwardfTarget();
  void CalculateLocalSpaceForwardTarget();
  /// Re-aims the target along a constrained heading and turns the vehicle to it.
  void AimAlong(engine::SceneObject& vehicle, glm::vec3 direction, float t);

  static void Describe(engine::Type<ForwardTargetController>& type);
};

}  // namespace game
