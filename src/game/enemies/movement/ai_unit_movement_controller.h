#pragma once

// The one movement controller of an AI unit. The unit and its task never move the unit
// themselves: they call `MoveTo` and poll `hasReachedDestination` and `lastReachedWaypoint`.
// This base only keeps that shared state and steps `UpdateMovement` on every physics step while
// a move is under way; each kind of controller decides how it moves.
//
// The second and third arguments of `MoveTo` are named stopping distance and velocity, but the
// unit's own mission routine passes its speed second and its stopping distance third, while the
// tasks pass them in the declared order. Each kind of controller says which order it reads;
// both are kept because authored tuning on either side relies on them.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class AIUnit;

class AIUnitMovementController : public engine::Component {
 public:
  bool hasReachedDestination = false;
  /// The waypoint that the controller last reported as reached.
  engine::Ref<engine::SceneObject> lastReachedWaypoint;

  virtual void MoveTo(engine::SceneObject* targetTransform, float stoppingDistance, float velocity,
                      bool moveInFormation, bool maintainDynamicPosition);
  virtual void StopMovement() {}
  /// Forgets the destination and the last reached waypoint, and stops being en route.
  void Reset();

  bool isEnroute() const { return _isEnroute; }
  engine::SceneObject* targetTransform() const { return _targetTransform.TryGet(); }
  AIUnit* aiUnit() const { return _aiUnit.TryGet(); }

  static void Describe(engine::Type<AIUnitMovementController>& type);

 protected:
  void OnCreate() override;
  void PhysicsStep() override;
  virtual void UpdateMovement() {}

  /// Faces the point (at the unit's own height when constrained) and moves forward by `speed`
  /// for one frame: the direct steering of the controllers without path finding.
  void SteerStraightAt(glm::vec3 point, float speed, bool constrainTo2D);
  /// The reach test: closer than two frames' travel at `currentSpeed` plus `threshold`.
  bool CheckIfUnitHasReachedPosition(glm::vec3 point, float currentSpeed, float threshold) const;

  engine::Ref<AIUnit> _aiUnit;
  bool _isEnroute = false;
  engine::Ref<engine::SceneObject> _targetTransform;
};

}  // namespace game
