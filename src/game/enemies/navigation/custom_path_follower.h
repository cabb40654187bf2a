#pragma once

// The path follower of our AI units. On top of the engine's follower it changes target, speed
// and arrival distance in one call, can be paused and resumed, searches on one graph only (bit n
// of `astarGraphNumber` selects graph n; 1 is the sea, 2 the air) and towards the target at the
// unit's own height, stops short of obstacles found by a sphere cast ahead, moves the unit either
// kinematically or by forces on its rigid body, and tells listeners when it reached its target.
//
// Without `dontStopOnTargetReached` a reached target ends searching: the unit stays at the end of
// its path (which still follows a target it can see). With it the unit keeps chasing.
//
// | operation (by name) | effect                                 |
// |---------------------|----------------------------------------|
// | EnableMovement      | allows searching and moving            |
// | PauseMovement       | forbids moving                         |
// | UnPauseMovement     | allows moving again                    |

#include <cstdint>

#include "engine/navigation/path_follower.h"
#include "engine/scene/event.h"
#include "game/core/helpers/interwal_update_helper.h"

namespace game {

class CustomPathFollower : public engine::PathFollower {
 public:
  bool debug = false;
  int astarGraphNumber = 1;              ///< Graph mask for searches: 1 the sea, 2 the air.
  bool dontStopOnTargetReached = false;  ///< Keep following after arriving (moving targets).
  bool restrictTo2D = false;             ///< Search towards the target at the unit's own height.
  bool physicsMove = false;              ///< Push the rigid body instead of moving kinematically.
  bool useRaycast = false;               ///< Stop in front of what the sphere cast finds.
  float rayCastDistance = 10;            ///< Units ahead that the sphere cast looks.
  std::uint32_t rayCastMask = 0;         ///< Layers that block the way.
  int rayCastEveryNthFrame = 2;          ///< The cast runs one frame in this many.

  /// Raised with the reached target.
  engine::Event<engine::SceneObject*> OnHasReachedDestination;

  void ChangeTarget(engine::SceneObject* newTarget, float newSpeed, float newStoppingDistance,
                    bool enableMovement);
  void EnableMovement();
  void PauseMovement();
  void UnPauseMovement();
  void MaintainDistanceToDynamicTarget();
  /// The blocked-path test; casts only on its frames and keeps the answer in between.
  bool PathBlocked();
  engine::SceneObject* lastTargetReached() const { return _lastTargerReached.TryGet(); }

  static void Describe(engine::Type<CustomPathFollower>& type);

 protected:
  void SearchPath() override;
  void OnTargetReached() override;
  void Update() override;
  void PhysicsStep() override;

 private:
  void Move(glm::vec3 velocity);

  engine::Ref<engine::SceneObject> _lastTargerReached;
  bool _targetReached2D = false;  ///< At its target: set on arrival, cleared when it moves on.
  InterwalUpdateHelper m_interwalUpdateHelper;
  glm::vec3 m_currentSteeringForce{0};  ///< Newtons, for the next physics step.
  bool o_pathBlocked = false;
};

}  // namespace game
