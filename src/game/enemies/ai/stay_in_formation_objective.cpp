/*
 * Snaps the unit to its target's place in each update once `Execute` has set the task in progress,
 * with no gradual approach.
 */
#include "game/enemies/ai/stay_in_formation_objective.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/enemies/formations/formation.h"

namespace game {

void StayInFormationObjective::Describe(engine::Type<StayInFormationObjective>& type) {
  type.Field("formation", &StayInFormationObjective::formation);
}
REGISTER_COMPONENT(StayInFormationObjective, AIObjective);

void StayInFormationObjective::Update() {
  const engine::SceneObject* target = objectiveTargetGameObject.TryGet();
  if (unitObjectiveState != ObjectiveState::InProgress || !target) return;
  glm::vec3 at = target->position();
  at.y = 0;
  // Turns before moving, because at `at` itself no direction would be left to face.
  object().LookAt(at);
  object().SetPosition(at);
}

}  // namespace game
