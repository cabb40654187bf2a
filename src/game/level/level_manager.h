#pragma once

// Runs a level through its states, from setting up to completed or failed.
//
// Only what the game's core calls is declared here so far.

#include <string>

#include "engine/scene/enum.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

enum class LevelState {
  Initialize = 0,
  Setup = 1,
  LevelReady = 2,
  SpawningPlayer = 3,
  Ingame = 4,
  Paused = 5,
  Failed = 6,
  Completed = 7,
};
ENUM_NAMES(LevelState, Initialize, Setup, LevelReady, SpawningPlayer, Ingame, Paused, Failed,
           Completed);

enum class LevelCheckpointIndex { Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten };
ENUM_NAMES(LevelCheckpointIndex, Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten);

class LevelManager : public SubsystemBehaviour {
 public:
  enum class StartMode { GetLevelReady = 0, FlyingStart = 1 };

  std::string NameOfLevel = "No Name Set";
  StartMode startMode = StartMode::GetLevelReady;
  LevelState levelState = LevelState::Initialize;

  void StartLevel();
  bool AllowPause() const;
  void SetIsReplay(bool replay);
  void SetReplayCheckpointIndex(LevelCheckpointIndex index);
};

}  // namespace game
