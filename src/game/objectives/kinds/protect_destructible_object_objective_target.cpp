/*
 * Mirrors a protected object's remaining health into rating and progress while the target is in
 * progress. Initialization subscribes to the object's destruction event, which ends the target;
 * the fail routine merely waits alongside.
 */
#include "game/objectives/kinds/protect_destructible_object_objective_target.h"

#include "engine/scene/field_codec.h"
#include "game/world/objects/destructible_object.h"

namespace game {

void ProtectDestructibleObjectObjectiveTarget::Describe(
    engine::Type<ProtectDestructibleObjectObjectiveTarget>& type) {
  type.Field("destructibleObject", &ProtectDestructibleObjectObjectiveTarget::destructibleObject);
}
REGISTER_COMPONENT(ProtectDestructibleObjectObjectiveTarget, PlayerObjectiveTarget);

void ProtectDestructibleObjectObjectiveTarget::CustomInitialization() {
  DestructibleObject& protectedObject = *destructibleObject;
  // Removing first keeps a single subscription when initialization runs again.
  protectedObject.OnHasBeenDestroyed.Remove(
      this, &ProtectDestructibleObjectObjectiveTarget::OnHasBeenDestroyed);
  protectedObject.OnHasBeenDestroyed.Add(
      this, &ProtectDestructibleObjectObjectiveTarget::OnHasBeenDestroyed);
}

void ProtectDestructibleObjectObjectiveTarget::Update() {
  // Stops the copying once the target has finished, so later damage cannot alter its rating.
  if (objectiveTargetState != ObjectiveState::InProgress) return;
  scoreRating = progress = destructibleObject->GetRemainingHealthPercentage();
}

engine::Routine ProtectDestructibleObjectObjectiveTarget::UpdateInProgressCustomFail() {
  // Failure comes from the destruction event; this only watches for as long as it matters.
  while (destructibleObject && destructibleObject->currentHealthPoints > 0) {
    co_await engine::NextFrame();
  }
}

}  // namespace game
