/*
 * Feeds one all-or-nothing value, read from the first target's rating, into both quality and
 * progress.
 */
#include "game/objectives/kinds/no_warnings_objective.h"

#include "engine/scene/field_codec.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

REGISTER_COMPONENT(NoWarningsObjective, PlayerObjective);

float NoWarningsObjective::Flawless() const {
  // An empty list or a lost first target yields 0; so does a rating of 0.75.
  const PlayerObjectiveTarget* first =
      objectiveTargets.empty() ? nullptr : objectiveTargets.front().TryGet();
  return first && first->scoreRating == 1.0f ? 1.0f : 0.0f;
}

void NoWarningsObjective::UpdateCustomScoreRating() { m_executionQuality = Flawless(); }

void NoWarningsObjective::UpdateProgressBasedOnCustomOverride() { m_progress = Flawless(); }

}  // namespace game
