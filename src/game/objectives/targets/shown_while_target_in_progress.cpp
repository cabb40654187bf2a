#include "game/objectives/targets/shown_while_target_in_progress.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

void ShownWhileTargetInProgress::Describe(engine::Type<ShownWhileTargetInProgress>& type) {
  type.Field("target", &ShownWhileTargetInProgress::target,
             "the target watched; the one on this object when not set")
      .Field("parts", &ShownWhileTargetInProgress::parts,
             "objects switched on only while the target is in progress");
}
REGISTER_COMPONENT(ShownWhileTargetInProgress, engine::Component);

void ShownWhileTargetInProgress::OnEnable() {
  if (!target)
    if (PlayerObjectiveTarget* own = object().GetComponent<PlayerObjectiveTarget>()) target = *own;
  // From the first picture on: a ring that waits its turn is not seen for a frame.
  ShowParts();
}

// Asked every frame rather than told by the target's events: a reset or a retry that puts the
// target back by another way is followed as well.
void ShownWhileTargetInProgress::Update() { ShowParts(); }

void ShownWhileTargetInProgress::ShowParts() {
  const PlayerObjectiveTarget* watched = target.TryGet();
  const bool shown = watched && watched->objectiveTargetState == ObjectiveState::InProgress;
  for (const engine::Ref<engine::SceneObject>& part : parts)
    if (engine::SceneObject* object = part.TryGet(); object && object->activeSelf() != shown)
      object->SetActive(shown);
}

}  // namespace game
