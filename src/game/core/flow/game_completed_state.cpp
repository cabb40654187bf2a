#include "game/core/flow/game_completed_state.h"

#include "game/core/flow/game_manager.h"

namespace game {

REGISTER_COMPONENT(GameCompletedState, GameStateObject);

void GameCompletedState::OnEnterState() {
  GameManager* game = manager();
  if (!game) return;
  game->gameState = GameManager::GameState::GameCompleted;
  // Stores the date as well, which the completion report reads back.
  game->GameCompleted();
}

}  // namespace game
