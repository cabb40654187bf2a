#pragma once

// A target to land the helicopter on a spawn point: it opens the spawn point for landing when it
// starts and completes, rated whole, once the player has set down there. Aborting it closes the
// spawn point again.

#include "engine/scene/ref.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

class PlayerSpawnPoint;

class LandOnSpawnpointPlayerObjectiveTarget : public PlayerObjectiveTarget {
 public:
  engine::Ref<PlayerSpawnPoint> spawnPointToCheck;

  void Aborted() override;

  static void Describe(engine::Type<LandOnSpawnpointPlayerObjectiveTarget>& type);

 protected:
  engine::Routine UpdateInProgressCustomCompletion() override;
};

}  // namespace game
