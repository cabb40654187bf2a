#pragma once

// An action that starts the pause service as soon as the level's registry is ready. Each
// "Execute" starts it again, which only stamps a new cool-down.

#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"

namespace game {

class StartPauseControllerAction : public StateAction {
 public:
  void Execute() override;

  static void Describe(engine::Type<StartPauseControllerAction>& type);

 private:
  void EnablePausing();
  engine::Routine EnableWhenLevelIsReady();
};

}  // namespace game
