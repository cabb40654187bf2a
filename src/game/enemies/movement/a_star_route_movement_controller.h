#pragma once

// Moves a single unit to its destination by its path follower and reports arrival. It reads
// `MoveTo`'s second argument as the speed and the third as the stopping distance. It does not
// set `lastReachedWaypoint`, so a unit's own arrival test never passes with it.

#include "game/enemies/movement/follower_movement_controller.h"

namespace game {

class AStarRouteMovementController : public FollowerMovementController {
 public:
  void MoveTo(engine::SceneObject* targetTransform, float speed, float stoppingDistance,
              bool moveInFormation, bool maintainDynamicPosition) override;

  static void Describe(engine::Type<AStarRouteMovementController>& type);

 private:
  engine::Ref<engine::SceneObject> _actualTarget;
};

}  // namespace game
