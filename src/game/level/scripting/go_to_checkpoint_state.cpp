/*
 * Switches on one scene object out of a list, picked by the level manager's replay checkpoint.
 * OnCreate first switches the listed branches off, so that OnEnable decides which one runs.
 */
#include "game/level/scripting/go_to_checkpoint_state.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void GoToCheckpointState::Describe(engine::Type<GoToCheckpointState>& type) {
  type.Field("goToCheckpointStates", &GoToCheckpointState::goToCheckpointStates,
             "entry i is the branch of checkpoint i");
}
REGISTER_COMPONENT(GoToCheckpointState, engine::Component);

void GoToCheckpointState::OnCreate() {
  for (const engine::Ref<engine::SceneObject>& branch : goToCheckpointStates)
    if (branch && branch->activeSelf()) branch->SetActive(false);
}

void GoToCheckpointState::OnEnable() {
  LevelManager* manager = LevelSystems::LevelManager();
  std::size_t index = 0;
  // Without a level manager, or outside a replay, the index stays 0. A negative index would turn
  // into a huge unsigned number here and be caught by the range check below.
  if (manager && manager->IsReplay())
    index = static_cast<std::size_t>(manager->ReplayCheckpointIndex());
  // An entry that is in range but empty is handled like a missing one: it is logged and no branch
  // is entered.
  if (index >= goToCheckpointStates.size() || !goToCheckpointStates[index]) {
    // An unlisted checkpoint would leave the mission with no way on.
    engine::log::Error("GoToCheckpointState {}: no branch for checkpoint {}", object().name(),
                       index);
    return;
  }
  goToCheckpointStates[index]->SetActive(true);
}

}  // namespace game
