#pragma once

// Steers a unit of a formation straight at its goal, without path finding: while the group
// gathers, to the unit's place at three quarters of its speed; once the group is ready, the
// leader to the destination and each member to its place at full speed, keeping its height.
// It moves only units that belong to a formation. A member arrives when its leader has reached
// the objective; the leader when it is within the unit's `stoppingDistance` of the destination.
// It does not set `lastReachedWaypoint`, and reads neither distance nor speed from `MoveTo`.

#include "game/enemies/movement/ai_unit_movement_controller.h"

namespace game {

class BasicMovementController : public AIUnitMovementController {
 public:
  void MoveTo(engine::SceneObject* targetTransform, float stoppingDistance, float velocity,
              bool moveInFormation, bool maintainDynamicPosition) override;

  static void Describe(engine::Type<BasicMovementController>& type);

 protected:
  void UpdateMovement() override;
  /// Faces the point and moves forward by `speed` for one frame.
  virtual void UpdateUnitMovement(glm::vec3 point, float speed, bool constrainTo2D);

 private:
  float _currentSpeed = 0;  ///< Units a second, of the last steering step.
};

}  // namespace game
