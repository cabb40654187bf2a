/*
 * Polls the watched target when enabled and at each update, and sets the shown object's active
 * flag from its state. Nothing is subscribed, so a change of state shows at the next update.
 */
#include "game/objectives/targets/show_while_target_in_progress.h"

#include "engine/scene/field_codec.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

void ShowWhileTargetInProgress::Describe(engine::Type<ShowWhileTargetInProgress>& type) {
  type.Field("target", &ShowWhileTargetInProgress::target)
      .Field("shown", &ShowWhileTargetInProgress::shown);
}
REGISTER_COMPONENT(ShowWhileTargetInProgress, engine::Component);

// At once, so that nothing shows for a picture before its target's turn.
void ShowWhileTargetInProgress::OnEnable() { Show(); }

void ShowWhileTargetInProgress::Update() { Show(); }

void ShowWhileTargetInProgress::Show() {
  engine::SceneObject* object = shown.TryGet();
  if (!object) return;
  const PlayerObjectiveTarget* watched = target.TryGet();
  // A target that is unset counts as not in progress: the object is hidden, not left as it was.
  object->SetActive(watched && watched->objectiveTargetState == ObjectiveState::InProgress);
}

}  // namespace game
