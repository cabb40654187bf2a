#pragma once

// A target that the player tags by holding the weapon's lock on it for its completion time
// (`objectiveCompletionTime`, seconds). Losing the lock starts the hold again from zero; the
// HUD draws the hold as a timer from `progress`.

#include "engine/scene/ref.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

class PlayerTargeting;
class TargetingProperties;

class TagObjectiveTarget : public PlayerObjectiveTarget {
 public:
  engine::Ref<PlayerTargeting> _playerTargetingSystem;
  engine::Ref<TargetingProperties> _targetingProperties;
  bool _alreadyTargeted = false;
  bool isBeingTargetted = false;

  static void Describe(engine::Type<TagObjectiveTarget>& type);

 protected:
  void CustomInitialization() override;
  engine::Routine UpdateInProgressCustomCompletion() override;
};

}  // namespace game
