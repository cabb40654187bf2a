/*
 * Starts a routine that stays InProgress until the unit's navigation state equals the chosen one.
 * An inactive object logs an error instead and its state does not change.
 */
#include "game/level/actions/wait_for_waypoint_ai_action.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void WaitForWaypointAIAction::Describe(engine::Type<WaitForWaypointAIAction>& type) {
  type.Field("waypointAi", &WaitForWaypointAIAction::waypointAi)
      .Field("waypointAIState", &WaitForWaypointAIAction::waypointAIState,
             "the navigation state that makes the action ready");
}
REGISTER_COMPONENT(WaitForWaypointAIAction, StateAction);

void WaitForWaypointAIAction::Execute() {
  if (object().active())
    StartRoutine(WaitForState());
  else
    engine::log::Error("WaitForWaypointAI on : {} Requires gameobjects to be enabled",
                       object().name());
}

engine::Routine WaitForWaypointAIAction::WaitForState() {
  ChangeState(State::InProgress);
  // The reference is tested on each check, so a unit that is unset or gone keeps the action
  // waiting.
  co_await engine::Until([this] { return waypointAi && waypointAi->state == waypointAIState; });
  ChangeState(State::Executed);
}

}  // namespace game
