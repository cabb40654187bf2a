/*
 * Watches one ship's warning zone each frame and turns what it sees into a start, a completion or
 * a failure. The rating begins at 1 and is worked out from the zone's counters on completion,
 * while a second measure compares them with all enemies spawned in the level. Both references are
 * used unchecked, so they must be set.
 */
#include "game/objectives/kinds/defend_ship_objective_target.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/world/ships/cargo_ship.h"
#include "game/world/ships/enemy_near_warning.h"

namespace game {

void DefendShipObjectiveTarget::Describe(engine::Type<DefendShipObjectiveTarget>& type) {
  type.Field("enemyNearWarning", &DefendShipObjectiveTarget::enemyNearWarning)
      .Field("cargoship", &DefendShipObjectiveTarget::cargoship);
}
REGISTER_COMPONENT(DefendShipObjectiveTarget, PlayerObjectiveTarget);

void DefendShipObjectiveTarget::CustomInitialization() {
  // No pirate has come near yet: that is the best defence, not the worst.
  scoreRating = 1;
}

void DefendShipObjectiveTarget::Completed() {
  // Only the first completion rates, so later arrivals do not change a finished target.
  if (!IsFinished()) CalculateScoreRating();
  PlayerObjectiveTarget::Completed();
}

void DefendShipObjectiveTarget::CalculateScoreRating() {
  numberThatCameNear = enemyNearWarning->numberOfEnemiesThatCameNear;
  numberThatDocked = enemyNearWarning->GetNumberOfEnemiesThatDocked();
  // Also keeps the division below from having a zero divisor.
  if (numberThatCameNear <= 0) {
    scoreRating = 1;
    return;
  }
  const float near = static_cast<float>(numberThatCameNear);
  // Four near and one docked rate 0.75; the clamp holds 0 if more docked than came near.
  scoreRating = std::clamp((near - static_cast<float>(numberThatDocked)) / near, 0.0f, 1.0f);
}

void DefendShipObjectiveTarget::UpdateScoreRating() {
  const LevelStats* stats = LevelSystems::LevelStats();
  if (!stats || stats->numberOfEnemiesSpawned <= 0) {
    scoreRating = 1;
    return;
  }
  const float near = static_cast<float>(enemyNearWarning->numberOfEnemiesThatCameNear);
  // Ten spawned and three near rate 0.7.
  scoreRating =
      std::clamp(1 - near / static_cast<float>(stats->numberOfEnemiesSpawned), 0.0f, 1.0f);
}

void DefendShipObjectiveTarget::Update() {
  const EnemyNearWarning& warning = *enemyNearWarning;
  if (objectiveTargetState == ObjectiveState::NotStarted) {
    // A zone that has been empty from the outset must not count as cleared, so the target waits
    // for a first enemy.
    if (warning.enemiesWithinZone.empty()) return;
    InProgress();
  }
  if (objectiveTargetState != ObjectiveState::InProgress) return;
  const bool boarded = cargoship->boardedByPirates();
  // Boarding blocks completion even when the zone is empty, so one frame cannot both complete and
  // fail the target.
  if (warning.enemiesWithinZone.empty() && !boarded) Completed();
  if (boarded) Failed();
}

}  // namespace game
