/*
 * Checks the earlier objective's completion count at the moment of enabling and starts the next
 * one if it is above zero; a completion that comes later has no effect until the component is
 * enabled again.
 */
#include "game/objectives/triggers/start_follow_up_objective.h"

#include "engine/scene/field_codec.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {

void StartFollowUpObjective::Describe(engine::Type<StartFollowUpObjective>& type) {
  type.Field("objectiveToCheck", &StartFollowUpObjective::objectiveToCheck)
      .Field("followUpObjective", &StartFollowUpObjective::followUpObjective);
}
REGISTER_COMPONENT(StartFollowUpObjective, engine::Component);

void StartFollowUpObjective::OnEnable() {
  if (objectiveToCheck && followUpObjective && objectiveToCheck->numberOfCompletions > 0) {
    followUpObjective->StartObjective();
  }
}

}  // namespace game
