#pragma once

// An action that gives a waypoint-navigating unit (a cargo ship, a tug) a new route and new
// motion settings, and can send it on its way. The unit's top speed may be overridden per level
// and per unit from the remote configuration.

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

class SetupWaypointAIAction : public StateAction {
 public:
  WaypointAI::Mode newMode = WaypointAI::Mode::OnCommand;
  bool moveShipToFirstWaypointAtStart = false;
  bool slowDownToStandStillAtEnd = false;
  bool continueForwardAfterLastWaypoint = false;
  bool sendUnitEnroute = false;
  bool applyThrottleLevel = false;
  float newThrottleLevel = 1;  ///< Share of the top speed.
  float newTopSpeed = 0;       ///< Replaced by the remote value when there is one.
  float newTurningSpeed = 0;
  float newAcceleration = 10;
  engine::Ref<WaypointAI> waypointAI;
  std::vector<engine::Ref<engine::SceneObject>> newWaypoints;

  /// The unit is a cargo ship.
  bool IsCargoShip() const;
  void Execute() override;

  static void Describe(engine::Type<SetupWaypointAIAction>& type);

 private:
  engine::Routine SetUpUnit();
  /// The remote configuration's key for this unit's top speed in the current level.
  std::string RemoteTopSpeedKey(std::string& unitPart) const;
  void TakeRemoteTopSpeed();
};

}  // namespace game
