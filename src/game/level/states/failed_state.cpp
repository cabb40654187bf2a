/*
 * Runs the steps of a lost level on enabling and ends the lasting ones, stopped time and music, on
 * disabling. Music, score and screen are handled by the shared LevelResultState helpers; the
 * analytics report is added here.
 */
#include "game/level/states/failed_state.h"

#include "game/core/levels/level_definition.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_time_scale.h"
#include "game/progress/scoring_system.h"
#include "game/services/i_ql_analytics.h"
#include "game/ui/screen_manager.h"

namespace game {

void FailedState::Describe(engine::Type<FailedState>&) {}
REGISTER_COMPONENT(FailedState, LevelResultState);

void FailedState::OnEnable() {
  LevelStateObject::OnEnable();
  LevelTimeScale::Set(0);
  PlayResultMusic("LevelFailedMusic", 1);
  // Comes before the screen request and the report, so the summary has been made by the time
  // either runs.
  SummarizeLevelScore();
  ShowResultScreen(static_cast<int>(ScreenManager::ScreenTypes::LevelFailed));
  const LevelDefinition* level = CurrentLevel();
  const ScoringSystem* scoring = GameSystems::ScoringSystem();
  // The report is optional: without a level, scoring or analytics it is skipped, and the player
  // still gets the screen.
  if (level && scoring && DependencyLocator::Has<IQLAnalytics>())
    if (IQLAnalytics* analytics = DependencyLocator::Get<IQLAnalytics>())
      analytics->ReportLevelFailed(level->levelID, level->name,
                                   scoring->currentLevelScoreRecord.playtime);
}

void FailedState::OnDisable() {
  LevelStateObject::OnDisable();
  LevelTimeScale::Set(1);
  StopResultMusic("LevelFailedMusic", 0.5f);
}

}  // namespace game
