/*
 * Runs the steps of a won level once on enabling, with m_alreadyEnabled as the guard, and ends the
 * music and the time stop on disabling.
 */
#include "game/level/states/level_completed_state.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_time_scale.h"
#include "game/ui/screen_manager.h"

namespace game {

void LevelCompletedState::Describe(engine::Type<LevelCompletedState>& type) {
  type.Field("m_alreadyEnabled", &LevelCompletedState::m_alreadyEnabled,
             "the win has been counted");
}
REGISTER_COMPONENT(LevelCompletedState, LevelResultState);

void LevelCompletedState::OnEnable() {
  LevelStateObject::OnEnable();
  // The flag is not cleared on disabling, so leaving the state and coming back does not record a
  // second win.
  if (m_alreadyEnabled) {
    engine::log::Error("LevelCompletedState executed twice");
    return;
  }
  LevelTimeScale::Set(0);
  // The summary comes before LevelCompleted, so it has been made when the game records the win.
  SummarizeLevelScore();
  if (GameManager* game = GameSystems::GameManager()) game->LevelCompleted();
  ShowResultScreen(static_cast<int>(ScreenManager::ScreenTypes::LevelCompleted));
  PlayResultMusic("LevelCompletedMusic", 1);
  m_alreadyEnabled = true;
}

void LevelCompletedState::OnDisable() {
  LevelStateObject::OnDisable();
  StopResultMusic("LevelCompletedMusic", 1);
  LevelTimeScale::Set(1);
}

}  // namespace game
