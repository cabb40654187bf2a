/*
 * Checks a set of objects each frame and steps the machine once none of them is active. The set is
 * the authored list, or the direct children as they were at enabling.
 */
#include "game/level/triggers/change_state_when_objects_inactive.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"

namespace game {

void ChangeStateWhenObjectsInactive::Describe(engine::Type<ChangeStateWhenObjectsInactive>& type) {
  type.Field("checkChildObjects", &ChangeStateWhenObjectsInactive::checkChildObjects,
             "watch the direct children instead of the list")
      .Field("objectsToCheck", &ChangeStateWhenObjectsInactive::objectsToCheck);
}
REGISTER_COMPONENT(ChangeStateWhenObjectsInactive, ChangeStateComponentBaseClass);

void ChangeStateWhenObjectsInactive::OnEnable() {
  FindMachineOnParent();
  if (!checkChildObjects) return;
  // The children replace any authored entries, and a child added later is not watched until the
  // next enabling.
  objectsToCheck.clear();
  for (engine::SceneObject* child : object().children()) objectsToCheck.emplace_back(child);
}

void ChangeStateWhenObjectsInactive::Update() {
  // Objects that are gone must be dropped first, because the test below dereferences every entry.
  // They count as inactive, and so does an empty list, which steps the machine at once.
  std::erase_if(objectsToCheck, [](const engine::Ref<engine::SceneObject>& o) { return !o; });
  const bool anyActive = std::any_of(objectsToCheck.begin(), objectsToCheck.end(),
                                     [](const auto& o) { return o->activeSelf(); });
  // No fired-once flag: the step normally leaves the state that carries this trigger.
  if (!anyActive && targetStateMachine) targetStateMachine->ChangeState();
}

}  // namespace game
