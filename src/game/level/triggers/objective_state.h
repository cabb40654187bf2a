#pragma once

// The state of player objectives and their targets, AI objectives and their targets, and of the
// triggers that watch them.

#include "engine/scene/enum.h"

namespace game {

enum class ObjectiveState {
  NotStarted = 0,
  Starting = 1,
  InProgress = 2,
  Completed = 3,
  Aborted = 4,
  Failed = 5,
};
ENUM_NAMES(ObjectiveState, NotStarted, Starting, InProgress, Completed, Aborted, Failed);

}  // namespace game
