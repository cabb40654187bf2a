/*
 * Supplies what the kinds of task share: the described fields and operations, the step from a
 * target component to its scene object, and the handing over of an assignment.
 * `objectiveTargetGameObject` is derived from `aiObjectiveTarget`, so `Initialize` has to run
 * again after the target changes.
 */
#include "game/enemies/ai/ai_objective.h"

#include "engine/scene/field_codec.h"

#include "game/enemies/targets/ai_objective_target.h"

namespace game {

void AIObjective::Describe(engine::Type<AIObjective>& type) {
  type.Field("debug", &AIObjective::debug)
      .Field("objectiveTargetStatus", &AIObjective::objectiveTargetStatus)
      .Field("unitObjectiveState", &AIObjective::unitObjectiveState)
      .Field("objectiveTargetGameObject", &AIObjective::objectiveTargetGameObject)
      .Field("aiObjectiveTarget", &AIObjective::aiObjectiveTarget)
      .Field("objectiveType", &AIObjective::objectiveType)
      .Field("onStartAudioClip", &AIObjective::onStartAudioClip, "audio item")
      .Field("onCompletedAudioClip", &AIObjective::onCompletedAudioClip, "audio item")
      .Operation("Initialize", &AIObjective::Initialize)
      .Operation("Execute", &AIObjective::Execute)
      .Operation("Abort", &AIObjective::Abort);
}
REGISTER_COMPONENT(AIObjective, engine::Component);

// A missing target clears the object too, so none is left over from an earlier assignment.
void AIObjective::Initialize() {
  AIObjectiveTarget* target = aiObjectiveTarget.TryGet();
  objectiveTargetGameObject = target ? &target->object() : nullptr;
}

// `unitObjectiveState`, `objectiveType` and `debug` are left out, so the receiving task keeps its
// own progress and kind.
void AIObjective::DeepClone(AIObjective& cloneToThis) const {
  cloneToThis.objectiveTargetGameObject = objectiveTargetGameObject;
  cloneToThis.aiObjectiveTarget = aiObjectiveTarget;
  cloneToThis.objectiveTargetStatus = objectiveTargetStatus;
  cloneToThis.onStartAudioClip = onStartAudioClip;
  cloneToThis.onCompletedAudioClip = onCompletedAudioClip;
}

}  // namespace game
