#pragma once

// Steers a unit along a path that it asks the navigation for, without a path follower: it aims
// 250 units to the left of its target (to come alongside), searches again every
// `repathInterval`, and reports arrival within 5 units of the target itself. As the leader of a
// formation, or alone, it follows its path; a member of a formation steers straight at its place
// and arrives when its leader has reached the objective. It reads `MoveTo`'s second argument as
// the speed and the third as the stopping distance.
//
//   Idle | TagAlong -> SearchingForPath -> HasReceivedPath -> MovingAlongPath

#include "engine/navigation/navigation_path.h"
#include "engine/scene/enum.h"
#include "game/enemies/movement/ai_unit_movement_controller.h"

namespace game {

enum class MovementType { FormationMovement = 0, SingleUnitMovement = 1 };
ENUM_NAMES(MovementType, FormationMovement, SingleUnitMovement);

enum class AStarMovementControllerState {
  Idle = 0,
  SearchingForPath = 1,
  HasReceivedPath = 2,
  MovingAlongPath = 3,
  TagAlong = 4,
};
ENUM_NAMES(AStarMovementControllerState, Idle, SearchingForPath, HasReceivedPath, MovingAlongPath,
           TagAlong);

class AStarMovementController : public AIUnitMovementController {
 public:
  using State = AStarMovementControllerState;

  bool debug = false;
  MovementType movementType = MovementType::FormationMovement;
  State state = State::Idle;
  int astarGraphNumber = 1;                 ///< Graph mask: 1 the sea, 2 the air.
  int currentWaypoint = 0;                  ///< Index of the path point it heads for.
  float turningSpeedInDegreesPerFrame = 1;  ///< Kept for the templates; not read.
  float waypointDistanceThreshold = 0;      ///< Units: one step's travel.
  float repathInterval = 0;                 ///< Game seconds between searches; 0 searches once.
  float timeToNextRepath = 0;               ///< Game seconds.
  float distanceToWaypointNext = 0;         ///< Units, to the point it heads for.

  void MoveTo(engine::SceneObject* targetTransform, float speed, float stoppingDistance,
              bool moveInFormation, bool maintainDynamicPosition) override;

  static void Describe(engine::Type<AStarMovementController>& type);

 protected:
  void OnDisable() override;
  void UpdateMovement() override;
  /// Direct steering of a member towards its place.
  virtual void UpdateFormationMemberMovement(glm::vec3 point, float speed, bool constrainTo2D);

 private:
  void SearchPath();
  void OnPathComplete(const engine::NavigationPath& path);
  void LeaderStep();
  void FormationStep();
  void MoveAlongPath();

  engine::NavigationPath _path;
  bool _hasPath = false;
  float _speed = 0;
  float _currentSpeed = 0;
  float _stoppingDistance = 0;
  glm::vec3 _currentTargetPosition{0};
};

}  // namespace game
