/*
 * Enables pausing through the level manager, at once if the level's registry is ready and
 * otherwise from a routine that waits for it; both paths end in EnablePausing, which reports
 * Executed.
 */
#include "game/level/actions/start_pause_controller_action.h"

#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void StartPauseControllerAction::Describe(engine::Type<StartPauseControllerAction>&) {}
REGISTER_COMPONENT(StartPauseControllerAction, StateAction);

void StartPauseControllerAction::Execute() {
  ChangeState(State::InProgress);
  if (LevelSystems::isReady)
    EnablePausing();
  else
    StartRoutine(EnableWhenLevelIsReady());
}

void StartPauseControllerAction::EnablePausing() {
  // Without a level manager the action completes and nothing is enabled.
  if (LevelManager* manager = LevelSystems::LevelManager()) manager->EnablePausing();
  ChangeState(State::Executed);
}

engine::Routine StartPauseControllerAction::EnableWhenLevelIsReady() {
  co_await engine::Until([] { return LevelSystems::isReady; });
  EnablePausing();
}

}  // namespace game
