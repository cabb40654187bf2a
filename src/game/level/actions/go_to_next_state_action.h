#pragma once

// An action that moves another state machine one step along its sequence. It has no guard:
// each "Execute" steps the machine again, so it gets a state of its own.

#include "engine/scene/ref.h"
#include "game/level/actions/state_action.h"

namespace game {

class GameObjectStateMachine;

class GoToNextStateAction : public StateAction {
 public:
  engine::Ref<GameObjectStateMachine> targetStateMachine;

  void Execute() override;

  static void Describe(engine::Type<GoToNextStateAction>& type);
};

}  // namespace game
