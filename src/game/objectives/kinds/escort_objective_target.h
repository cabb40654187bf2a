#pragma once

// A target to escort a ship along its route. Its progress is the ship's, and it completes when
// the ship arrives or the mission's content is complete. It rates how quickly the ship got
// through: 1 at (or below) 115 % of the full-speed time, 0 at the slow-speed time.

#include "engine/scene/ref.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

class CollisionBasedVelocityController;
class WaypointAI;

class EscortObjectiveTarget : public PlayerObjectiveTarget {
 public:
  engine::Ref<WaypointAI> _waypointAI;  ///< The escorted ship's navigator.
  bool autoStartOnEnroute = false;      ///< Start once the ship sails and the mission runs.
  engine::Ref<engine::SceneObject> m_start;
  engine::Ref<engine::SceneObject> m_destination;
  float m_minTravelTime = 0;  ///< Seconds.
  float m_maxTravelTime = 0;  ///< Seconds.
  float m_percentageTravelledAtFullSpeed = 0;
  engine::Ref<CollisionBasedVelocityController> m_dynamicCargoShipSpeed;

  void Completed() override;
  void InitializeWithWayPointData();
  void CalculateScoreRating();

  static void Describe(engine::Type<EscortObjectiveTarget>& type);

 protected:
  void CustomInitialization() override;
  engine::Routine UpdateInProgressCustomCompletion() override;

 private:
  engine::Routine WaitForWaypointAIToStart();
};

}  // namespace game
