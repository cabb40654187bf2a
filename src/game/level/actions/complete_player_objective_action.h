#pragma once

// An action that completes a player objective with a given quality and is ready once the
// objective reads completed. It has no guard, so it gets a state of its own.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"

namespace game {

class PlayerObjective;

class CompletePlayerObjectiveAction : public StateAction {
 public:
  engine::Ref<PlayerObjective> targetObjective;
  float executionQuality = 1;  ///< 0..1, recorded with the completion.

  void Execute() override;

  static void Describe(engine::Type<CompletePlayerObjectiveAction>& type);

 private:
  engine::Routine Complete();
};

}  // namespace game
