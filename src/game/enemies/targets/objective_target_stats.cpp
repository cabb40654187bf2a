/*
 * Registers the pursuer counters as named fields of a record, so that code working through the
 * type description can reach them by name. The counting happens elsewhere: AIUnit, for one, raises
 * numberOfPursuersThatCameNear as it starts its task.
 */
#include "game/enemies/targets/objective_target_stats.h"

#include "engine/scene/field_codec.h"

namespace game {

void ObjectiveTargetStats::Describe(engine::Type<ObjectiveTargetStats>& type) {
  type.Field("numberOfPursuersThatCameNear", &ObjectiveTargetStats::numberOfPursuersThatCameNear)
      .Field("numberOfPursuersThatDocked", &ObjectiveTargetStats::numberOfPursuersThatDocked)
      .Field("numberOfPursuersThatCompletedTheirMission",
             &ObjectiveTargetStats::numberOfPursuersThatCompletedTheirMission)
      .Field("numberOfPursuersAssignedToTarget",
             &ObjectiveTargetStats::numberOfPursuersAssignedToTarget);
}
REGISTER_RECORD(ObjectiveTargetStats);

}  // namespace game
