#pragma once

// Moves a unit of a formation by its path follower: it follows its place in the group until it
// is there and checks in, and once the group is ready the leader heads for the destination while
// each member keeps following its place. It moves only units sent in formation. It reads
// `MoveTo`'s second argument as the speed and the third as the stopping distance, and does not
// set `lastReachedWaypoint`.

#include "engine/scene/enum.h"
#include "game/enemies/movement/a_star_movement_controller.h"
#include "game/enemies/movement/follower_movement_controller.h"

namespace game {

class Formation;

enum class AStarMovementController2State {
  Idle = 0,
  MovingAsLeader = 1,
  MovingAsMember = 2,
  MovingIntoFormationPosition = 3,
};
ENUM_NAMES(AStarMovementController2State, Idle, MovingAsLeader, MovingAsMember,
           MovingIntoFormationPosition);

class AStarMovementController2 : public FollowerMovementController {
 public:
  using State = AStarMovementController2State;

  bool debug = false;
  MovementType movementType = MovementType::FormationMovement;
  State state = State::Idle;
  int astarGraphNumber = 1;  ///< Kept for the templates; the follower has its own.
  float formationPositionStoppingThreshold = 1;  ///< Units from its place that count as there.
  float turningSpeedInDegreesPerFrame = 1;       ///< Kept for the templates; not read.

  void MoveTo(engine::SceneObject* targetTransform, float speed, float stoppingDistance,
              bool moveInFormation, bool maintainDynamicPosition) override;

  static void Describe(engine::Type<AStarMovementController2>& type);

 protected:
  void OnDisable() override;
  void UpdateMovement() override;

 private:
  Formation* unitFormation() const;
  void OnLeaderArrived();

  engine::Ref<engine::SceneObject> _actualTarget;
  float _speed = 0;
  float _stoppingDistance = 0;
  glm::vec3 _currentTargetPosition{0};
};

}  // namespace game
