/*
 * Closes the finished level's score and hands over to the game manager, which plays the suggested
 * level or goes back to the main screens, depending on currentProgressFlow.
 */
#include "game/core/flow/progressing_to_next_level_state.h"

#include "game/core/flow/game_manager.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring_system.h"
#include "game/ui/screen_manager.h"

namespace game {

REGISTER_COMPONENT(ProgressingToNextLevelState, GameStateObject);

void ProgressingToNextLevelState::OnEnterState() {
  GameManager* game = manager();
  if (!game) return;
  game->gameState = GameManager::GameState::ProgressingToNexLevel;
  if (ScoringSystem* scoring = GameSystems::ScoringSystem()) {
    // The finished level's score is added first, before a new current record is created for the
    // next level.
    scoring->AddCurrentLevelScoreToCombinedPrevious();
    scoring->CreateNewCurrentLevelScoreRecord();
  }
  if (game->currentProgressFlow == GameManager::ProgressFlow::PlaySuggested) {
    game->PlayLevel(game->GetSuggestedLevelID());
    return;
  }
  game->GoToMainAfterCompletion();
}

}  // namespace game
