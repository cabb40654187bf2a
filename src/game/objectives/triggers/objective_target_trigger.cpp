/*
 * Turns bodies crossing a trigger volume into a start or a completion of one objective target,
 * with `function` deciding which direction means which. Without a level, a mission manager or a
 * target, a crossing does nothing.
 */
#include "game/objectives/triggers/objective_target_trigger.h"

#include "engine/scene/field_codec.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

void ObjectiveTargetTrigger::Describe(engine::Type<ObjectiveTargetTrigger>& type) {
  type.Field("playerObjectievTarget", &ObjectiveTargetTrigger::playerObjectievTarget)
      .Field("function", &ObjectiveTargetTrigger::function)
      .Field("onlyTriggerWhileMissionInProgress",
             &ObjectiveTargetTrigger::onlyTriggerWhileMissionInProgress);
}
REGISTER_COMPONENT(ObjectiveTargetTrigger, engine::Component);

void ObjectiveTargetTrigger::BodyCrossed(bool entered) {
  const MissionManager* mission = LevelSystems::MissionManager();
  if (!LevelSystems::instance || !mission || !playerObjectievTarget) return;
  // Entering with OnTriggerEnterStarts compares true with true and starts; leaving compares false
  // with true and completes. With OnTriggerExitStarts the right side is false, so the two swap.
  const bool starts = entered == (function == Function::OnTriggerEnterStarts);
  if (!starts) {
    playerObjectievTarget->Completed();
    return;
  }
  if (!onlyTriggerWhileMissionInProgress || mission->state == MissionManager::State::InProgress) {
    playerObjectievTarget->InProgress();
  }
}

}  // namespace game
