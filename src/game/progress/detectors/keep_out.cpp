/*
 * Follows the mission's state at each update and judges the feat once the mission's content is
 * complete. Update arms the component while the mission is in progress, Evaluate walks from the
 * objective to the defended ship's warning zone, and Completed publishes the award.
 */
#include "game/progress/detectors/keep_out.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/kinds/defend_ship_objective_target.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/progress/detectors/publish_achievement.h"
#include "game/world/ships/enemy_near_warning.h"

namespace game {

void KeepOut::Describe(engine::Type<KeepOut>& type) {
  type.Field("shortID", &KeepOut::shortID)
      .Field("defendShipObjective", &KeepOut::defendShipObjective)
      .Operation("Completed", &KeepOut::Completed);
}
REGISTER_COMPONENT(KeepOut, engine::Component);

void KeepOut::Update() {
  const MissionManager* mission = LevelSystems::MissionManager();
  if (!mission) return;
  if (mission->state == MissionManager::State::InProgress && state != State::InProgress) {
    state = State::InProgress;
  } else if (mission->state == MissionManager::State::ContentComplete &&
             state == State::InProgress) {
    // A failed test leaves the state InProgress, so this runs again at each update while the
    // content stays complete; Completed ends it.
    Evaluate();
  }
}

void KeepOut::Evaluate() {
  // Only the first target of the objective counts; a missing link along the chain gives null and
  // no award.
  const PlayerObjective* objective = defendShipObjective.TryGet();
  const PlayerObjectiveTarget* first = objective && !objective->objectiveTargets.empty()
                                           ? objective->objectiveTargets.front().TryGet()
                                           : nullptr;
  _defendShipObjectiveTarget =
      first ? first->object().GetComponent<DefendShipObjectiveTarget>() : nullptr;
  const DefendShipObjectiveTarget* target = _defendShipObjectiveTarget.TryGet();
  const EnemyNearWarning* zone = target ? target->enemyNearWarning.TryGet() : nullptr;
  if (!zone) return;
  // Zero approaches count only if enemies were assigned: 0 near of 6 earns the feat, 0 of 0 does
  // not.
  if (zone->numberOfEnemiesThatCameNear == 0 && zone->GetNumbersOfEnemiesThatWasAssigned() != 0) {
    Completed();
  }
}

void KeepOut::Completed() {
  state = State::Completed;
  PublishAchievement(shortID);
}

}  // namespace game
