#pragma once

// The level machine's set-up state: once the main scene's player manager is there, it builds the
// pools that the level's components declare, finds the start pad and, once there is one,
// declares the level ready to start. A level without an object "PlayerSpawnPoint" stays here
// while `respawnPlayer` is set.

#include "engine/scene/routine.h"
#include "game/level/states/level_state_object.h"

namespace game {

class SetupState : public LevelStateObject {
 public:
  bool respawnPlayer = true;  ///< Wait for a start pad before the level is ready.

  static void Describe(engine::Type<SetupState>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine CR_SetupState();
  void PreBuildPools();
};

}  // namespace game
