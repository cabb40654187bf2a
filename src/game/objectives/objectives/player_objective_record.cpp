/*
 * Describes the record of a finished objective to the engine's type system, tying each member to a
 * text key, and registers it as a record.
 */
#include "game/objectives/objectives/player_objective_record.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

void PlayerObjectiveRecord::Describe(engine::Type<PlayerObjectiveRecord>& type) {
  using R = PlayerObjectiveRecord;
  // The keys are separate text, so renaming a member leaves them as they are. They and their order
  // belong to the save format: succesCriteria keeps this spelling here, although the settings use
  // successCriteria.
  type.Field("name", &R::name)
      .Field("id", &R::id)
      .Field("success", &R::success)
      .Field("executionQuality", &R::executionQuality, "0..1")
      .Field("progress", &R::progress, "0..1")
      .Field("completionTime", &R::completionTime, "seconds")
      .Field("objectiveState", &R::objectiveState)
      .Field("countable", &R::countable)
      .Field("displaySetting", &R::displaySetting)
      .Field("displayFormat", &R::displayFormat)
      .Field("succesCriteria", &R::succesCriteria)
      .Field("numberOfPursuersThatCameNear", &R::numberOfPursuersThatCameNear)
      .Field("numberOfPursuersThatDocked", &R::numberOfPursuersThatDocked)
      .Field("numberOfPursuersThatCompletedTheirMission",
             &R::numberOfPursuersThatCompletedTheirMission)
      .Field("numberOfPursuersAssignedToTarget", &R::numberOfPursuersAssignedToTarget);
}
REGISTER_RECORD(PlayerObjectiveRecord);

}  // namespace game
