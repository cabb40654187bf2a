/*
 * `Execute` checks the target and starts a routine that calls the derived class's steps, one per
 * frame, according to `unitObjectiveState`. The steps move that state on; the routine only reads
 * it.
 */
#include "game/enemies/ai/stepped_ai_objective.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void SteppedAIObjective::Describe(engine::Type<SteppedAIObjective>&) {}
REGISTER_COMPONENT(SteppedAIObjective, AIObjective);

void SteppedAIObjective::Execute() {
  CheckObjectiveStatus();
  if (objectiveTargetStatus != ObjectiveTargetStatus::ObjectiveRemains) {
    unitObjectiveState = ObjectiveState::Aborted;
    return;
  }
  if (debug)
    engine::log::Debug("starting : ExecuteObjectiveCoroutine attached to : {}", object().name());
  // Set before the routine starts, which would end at once on `NotStarted`.
  unitObjectiveState = ObjectiveState::Starting;
  StartRoutine(ExecuteObjectiveCoroutine());
}

engine::Routine SteppedAIObjective::ExecuteObjectiveCoroutine() {
  for (;;) {
    if (unitObjectiveState == ObjectiveState::NotStarted) {
      co_await engine::NextFrame();
      co_return;
    }
    // Refreshed ahead of the step so that it sees this frame's status; acting on an obsolete
    // target is left to the step.
    CheckObjectiveStatus();
    switch (unitObjectiveState) {
      case ObjectiveState::Starting:
        StartingStep();
        break;
      case ObjectiveState::InProgress:
        InProgressStep();
        break;
      case ObjectiveState::Completed:
      case ObjectiveState::Aborted:
        co_return;
      default:
        break;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
