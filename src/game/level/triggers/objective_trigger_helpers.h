#pragma once

// What the objective triggers share: whether an objective stands at the state they wait for.

#include "game/level/triggers/objective_state.h"

namespace game {

class PlayerObjective;

/// A repeatable objective that has not started is one that has been completed and come back.
bool CountsAsMultiCompleteAndNotStarted(const PlayerObjective& objective);

/// The objective is at `triggerState`, or counts as done while waiting to be completed again
/// when `countMultiCompleteNotStarted` is set.
bool ObjectiveReached(const PlayerObjective& objective, ObjectiveState triggerState,
                      bool countMultiCompleteNotStarted);

}  // namespace game
