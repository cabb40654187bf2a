#pragma once

// An AI task that runs in steps once the unit arrives (boarding a ship, lifting its cargo,
// blocking the lane): each frame it looks at its target again, then takes its starting or its
// in-progress step, until it has completed or aborted. A task whose target is already gone
// aborts at once.

#include "engine/scene/routine.h"
#include "game/enemies/ai/ai_objective.h"

namespace game {

class SteppedAIObjective : public AIObjective {
 public:
  void Execute() override;
  /// Sets `objectiveTargetStatus` from the target as it stands now.
  virtual void CheckObjectiveStatus() = 0;

  static void Describe(engine::Type<SteppedAIObjective>& type);

 protected:
  virtual void StartingStep() = 0;
  virtual void InProgressStep() = 0;

 private:
  engine::Routine ExecuteObjectiveCoroutine();
};

}  // namespace game
