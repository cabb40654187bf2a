/*
 * Provides the steps that the won and lost states call in their own order. Music, score and level
 * lookups do nothing, or give null, when the system behind them is absent. The screen request is
 * tried at once and, if refused, passed to a routine that repeats it.
 */
#include "game/level/states/level_result_state.h"

#include "engine/audio/audio.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_definition.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/in_game_screen.h"
#include "game/progress/scoring_system.h"
#include "game/ui/screen_manager.h"

namespace game {

void LevelResultState::Describe(engine::Type<LevelResultState>&) {}
REGISTER_COMPONENT(LevelResultState, LevelStateObject);

void LevelResultState::PlayResultMusic(const std::string& music, float fadeSeconds) {
  if (!engine::Audio::Exists()) return;
  engine::Audio& audio = engine::Audio::Get();
  // Without that category there is nothing to fade, and the result music still plays.
  if (audio.HasCategory("IngameAudio")) audio.StopCategory("IngameAudio", fadeSeconds);
  engine::PlayOptions options;
  options.volume = 1;
  audio.Play(music, options);
}

void LevelResultState::StopResultMusic(const std::string& music, float fadeSeconds) {
  if (engine::Audio::Exists()) engine::Audio::Get().Stop(music, fadeSeconds);
}

void LevelResultState::SummarizeLevelScore() {
  if (ScoringSystem* scoring = GameSystems::ScoringSystem()) scoring->SummarizeLevelScore();
}

const LevelDefinition* LevelResultState::CurrentLevel() {
  const GameManager* game = GameSystems::GameManager();
  return game ? game->GetCurrentLevelDefinition() : nullptr;
}

void LevelResultState::ShowResultScreen(int screenType) {
  ScreenManager* screens = LevelScreenManager();
  if (!screens) return;
  // False means that the change was refused, which is expected here and leads to the retry rather
  // than to an error.
  if (!screens->ChangeScreen(static_cast<ScreenManager::ScreenTypes>(screenType), false))
    StartRoutine(ShowScreenWhenAllowed(screenType));
}

engine::Routine LevelResultState::ShowScreenWhenAllowed(int screenType) {
  for (;;) {
    // Waits first, because ShowResultScreen has already tried in this frame.
    co_await engine::NextFrame();
    // Fetched again after each wait, since the manager may have gone in the meantime; the retry
    // then ends.
    ScreenManager* screens = LevelScreenManager();
    if (!screens ||
        screens->ChangeScreen(static_cast<ScreenManager::ScreenTypes>(screenType), false))
      co_return;
  }
}

}  // namespace game
