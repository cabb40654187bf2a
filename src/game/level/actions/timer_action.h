#pragma once

// An action that is ready after a number of game seconds. Each "Execute" starts another timer.

#include <optional>

#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"

namespace game {

class TimerAction : public StateAction {
 public:
  float changeStateAfter = 0;  ///< Game seconds.

  void Initialize() override;
  void Execute() override;

  static void Describe(engine::Type<TimerAction>& type);

 private:
  engine::Routine Timer();

  // Taken at initialisation: a later change of the field takes effect only at the next one.
  std::optional<float> o_waitForSeconds;
};

}  // namespace game
