/*
 * Applies one active flag to the targets in list order and, when asked, to their direct children,
 * then reports Executed in the same call. Empty references are skipped.
 */
#include "game/level/actions/set_game_object_active_state_action.h"

#include "engine/scene/field_codec.h"

namespace game {

void SetGameObjectActiveStateAction::Describe(engine::Type<SetGameObjectActiveStateAction>& type) {
  type.Field("targets", &SetGameObjectActiveStateAction::targets)
      .Field("inlcudeChildren", &SetGameObjectActiveStateAction::inlcudeChildren,
             "also the direct children")
      .Field("targetsIsActive", &SetGameObjectActiveStateAction::targetsIsActive);
}
REGISTER_COMPONENT(SetGameObjectActiveStateAction, StateAction);

void SetGameObjectActiveStateAction::Execute() {
  ChangeState(State::InProgress);
  for (const engine::Ref<engine::SceneObject>& target : targets) {
    engine::SceneObject* object = target.TryGet();
    if (!object) continue;
    // The parent is switched before its children are copied, so the copy reflects what its
    // handlers have added or removed.
    object->SetActive(targetsIsActive);
    if (!inlcudeChildren) continue;
    // Copied first: a child's handlers may add or remove children.
    std::vector<engine::SceneObject*> children(object->children().begin(),
                                               object->children().end());
    // Direct children get a call of their own, so one that had been switched off by itself comes
    // on too; grandchildren get none.
    for (engine::SceneObject* child : children) child->SetActive(targetsIsActive);
  }
  ChangeState(State::Executed);
}

}  // namespace game
