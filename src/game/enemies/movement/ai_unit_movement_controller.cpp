/*
 * Holds the state that the movement controllers share and gates their per-step work on
 * `_isEnroute`. It also supplies straight-line steering and a matching reach test, both scaled by
 * the frame time.
 */
#include "game/enemies/movement/ai_unit_movement_controller.h"

#include "engine/scene/field_codec.h"

#include <glm/geometric.hpp>

#include "engine/scene/time.h"
#include "game/enemies/units/ai_unit.h"

namespace game {

void AIUnitMovementController::Describe(engine::Type<AIUnitMovementController>& type) {
  type.Field("hasReachedDestination", &AIUnitMovementController::hasReachedDestination)
      .Field("lastReachedWaypoint", &AIUnitMovementController::lastReachedWaypoint)
      .Operation("StopMovement", &AIUnitMovementController::StopMovement)
      .Operation("Reset", &AIUnitMovementController::Reset);
}
REGISTER_COMPONENT(AIUnitMovementController, engine::Component);

void AIUnitMovementController::OnCreate() { _aiUnit = GetComponent<AIUnit>(); }

void AIUnitMovementController::MoveTo(engine::SceneObject*, float, float, bool, bool) {}

void AIUnitMovementController::Reset() {
  _targetTransform = nullptr;
  lastReachedWaypoint = nullptr;
  _isEnroute = false;
  hasReachedDestination = false;
}

void AIUnitMovementController::PhysicsStep() {
  if (_isEnroute) UpdateMovement();
}

// The step is not clamped to the remaining distance, so a fast unit can pass the point; the travel
// margin in `CheckIfUnitHasReachedPosition` allows for that.
void AIUnitMovementController::SteerStraightAt(glm::vec3 point, float speed, bool constrainTo2D) {
  engine::SceneObject& unit = object();
  if (constrainTo2D) point.y = unit.position().y;
  unit.LookAt(point);
  unit.SetPosition(unit.position() + unit.forward() * speed * engine::Time::frameTime());
}

bool AIUnitMovementController::CheckIfUnitHasReachedPosition(glm::vec3 point, float currentSpeed,
                                                             float threshold) const {
  // At speed 10 with a frame time of 0.02 the margin is 0.4, so a threshold of 2 counts as reached
  // below 2.4 units. The distance includes height.
  const float travel = currentSpeed * 2.0f * engine::Time::frameTime();
  return glm::distance(object().position(), point) < travel + threshold;
}

}  // namespace game
