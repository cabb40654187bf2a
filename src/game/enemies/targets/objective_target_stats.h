#pragma once

// What the units sent at one AI objective target have achieved so far. The ship's enemy-near
// warning and the stop-boarding rating read these counters.

#include "engine/scene/record.h"

namespace game {

struct ObjectiveTargetStats {
  int numberOfPursuersThatCameNear = 0;  ///< Units that reached the target and began their task.
  int numberOfPursuersThatDocked = 0;  ///< Raised when the first unit puts the target in progress.
  int numberOfPursuersThatCompletedTheirMission = 0;
  int numberOfPursuersAssignedToTarget = 0;  ///< Never below 0.

  static void Describe(engine::Type<ObjectiveTargetStats>& type);
};

}  // namespace game
