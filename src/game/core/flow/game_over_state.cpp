/*
 * Marks the game as over and leads the player out through LeaveForTheMenu, at once or, when a
 * level is still loaded, from the callback of a screen transition. That exit checks the last
 * game's score record and picks between the high score screen and the title.
 */
#include "game/core/flow/game_over_state.h"

#include "engine/scene/ref.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/level/loading/level_loader.h"
#include "game/progress/game_stats_manager.h"
#include "game/progress/scoring_system.h"
#include "game/ui/screen_manager.h"

namespace game {

REGISTER_COMPONENT(GameOverState, GameStateObject);

void GameOverState::OnEnterState() {
  GameManager* game = manager();
  if (!game) return;
  game->gameState = GameManager::GameState::GameOver;
  ScreenManager* screens = GameSystems::ScreenManager();
  LevelLoader* loader = GameSystems::LevelLoader();
  if (!screens || !loader || !loader->IsALevelLoaded()) {
    LeaveForTheMenu();
    return;
  }
  // The callback runs later, when this state may be gone, so it holds a Ref and asks TryGet
  // instead of keeping `this`.
  engine::Ref<GameOverState> self(this);
  screens->ShowTransition(ScreenManager::kTransitionSeconds, [self] {
    GameOverState* state = self.TryGet();
    const GameManager* owner = state ? state->manager() : nullptr;
    // Another way out taken while the fade came up has left already.
    if (owner && owner->gameState == GameManager::GameState::GameOver) state->LeaveForTheMenu();
  });
}

void GameOverState::LeaveForTheMenu() {
  GameManager* game = manager();
  if (!game) return;
  ScoringSystem* scoring = GameSystems::ScoringSystem();
  GameStatsManager* stats = GameSystems::GameStatsManager();
  if (scoring && stats) {
    // The record is held by value and read before the state change, so what goes into the table is
    // the same record that passed the check.
    const ScoreRecord last = scoring->GetScoreRecordForLastGame();
    if (stats->CheckIfWeHaveANewHighScore(last)) {
      if (GameObjectStateMachine* machine = game->gameStateFSM.TryGet())
        machine->ChangeState(std::string("MainMenu"));
      stats->UpdateHighScoreTable(last);
      if (ScreenManager* screens = GameSystems::ScreenManager())
        screens->ChangeScreen(ScreenManager::ScreenTypes::HighScore, true);
      return;
    }
  }
  game->ReturnToTitle();
}

}  // namespace game
