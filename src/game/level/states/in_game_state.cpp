#include "game/level/states/in_game_state.h"

#include "game/level/flow/level_time_scale.h"

namespace game {

void InGameState::Describe(engine::Type<InGameState>&) {}
REGISTER_COMPONENT(InGameState, LevelStateObject);

void InGameState::OnEnable() {
  LevelStateObject::OnEnable();
  LevelTimeScale::Set(1);
}

void InGameState::OnDisable() {
  LevelStateObject::OnDisable();
  LevelTimeScale::Set(0);
}

}  // namespace game
