/*
 * Checks on each update whether the level may leave this state, and then sends the level's machine
 * to "Setup".
 */
#include "game/level/states/initialize_state.h"

#include <string>

#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void InitializeState::Describe(engine::Type<InitializeState>& type) {
  type.Field("waitForMissionManager", &InitializeState::waitForMissionManager,
             "holds the level in this state while set");
}
REGISTER_COMPONENT(InitializeState, LevelStateObject);

void InitializeState::Update() {
  // Tested anew on each update, so clearing the flag at run time releases the level.
  if (!LevelSystems::isReady || waitForMissionManager) return;
  LevelManager* manager = Manager();
  // With no manager or machine yet, the next update tries again.
  if (manager && manager->levelStateFSM) manager->levelStateFSM->ChangeState(std::string("Setup"));
}

}  // namespace game
