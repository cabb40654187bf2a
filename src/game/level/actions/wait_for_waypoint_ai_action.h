#pragma once

// An action that is ready once a waypoint-navigating unit has reached a navigation state,
// normally the end of its route.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

class WaitForWaypointAIAction : public StateAction {
 public:
  engine::Ref<WaypointAI> waypointAi;
  WaypointAI::State waypointAIState = WaypointAI::State::ReachedDestination;

  void Execute() override;

  static void Describe(engine::Type<WaitForWaypointAIAction>& type);

 private:
  engine::Routine WaitForState();
};

}  // namespace game
