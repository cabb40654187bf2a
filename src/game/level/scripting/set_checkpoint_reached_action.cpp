/*
 * Stores the chosen checkpoint in the game manager as the replay checkpoint, going from InProgress
 * to Executed within a single Execute call.
 */
#include "game/level/scripting/set_checkpoint_reached_action.h"

#include <string>

#include "engine/scene/field_codec.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {

void SetCheckpointReachedAction::Describe(engine::Type<SetCheckpointReachedAction>& type) {
  type.Field("checkPointIndex", &SetCheckpointReachedAction::checkPointIndex);
}
REGISTER_COMPONENT(SetCheckpointReachedAction, StateAction);

void SetCheckpointReachedAction::Execute() {
  ChangeState(State::InProgress);
  // The id is the name of the enum value, not its number. Without a game manager nothing is
  // stored, yet the action still goes on to Executed.
  if (GameManager* game = GameSystems::GameManager())
    game->SetReplayCheckpointId(std::string(engine::EnumName(checkPointIndex)));
  ChangeState(State::Executed);
}

}  // namespace game
