/*
 * Runs the level's time while enabled and stops it on disabling. In between, Update copies the
 * play time that LevelStats counts into the current score record.
 */
#include "game/level/states/in_game_state.h"

#include "engine/audio/audio.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_time_scale.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/progress/scoring_system.h"

namespace game {

namespace {
constexpr float kMenuAudioFadeSeconds = 3;
}  // namespace

void InGameState::Describe(engine::Type<InGameState>&) {}
REGISTER_COMPONENT(InGameState, LevelStateObject);

void InGameState::OnEnable() {
  LevelStateObject::OnEnable();
  LevelTimeScale::Set(1);
  if (engine::Audio::Exists() && engine::Audio::Get().HasCategory("MenuAudio"))
    engine::Audio::Get().StopCategory("MenuAudio", kMenuAudioFadeSeconds);
}

void InGameState::Update() {
  ScoringSystem* scoring = GameSystems::ScoringSystem();
  const LevelStats* stats = LevelSystems::LevelStats();
  // Assigned, not added: LevelStats holds the running total.
  if (scoring && stats) scoring->currentLevelScoreRecord.playtime = stats->levelPlayTime;
}

void InGameState::OnDisable() {
  LevelStateObject::OnDisable();
  // The Paused state sets no time scale of its own, so a pause depends on this zero; re-entering
  // play sets it back to 1.
  LevelTimeScale::Set(0);
}

}  // namespace game
