#pragma once

// Loads and unloads the level scenes.
//
// Only what the game's core calls is declared here so far.

#include <string>

#include "engine/scene/event.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class LevelLoader : public SubsystemBehaviour {
 public:
  enum class State { NoLevelLoaded = 0, LoadingLevel = 1, LevelLoaded = 2, UnloadingLevel = 3 };

  State state = State::NoLevelLoaded;
  /// The scene name of the loaded (or last loaded) level.
  std::string nameOfLastLoadedLevel;

  static inline engine::Event<> OnLoadingCompleted;

  bool IsUnLoading() const;
  bool IsALevelLoaded() const;
  void LoadLevel(const std::string& sceneFileName, const std::string& assetBundleName);
  void UnloadCurrentLevel();
};

}  // namespace game
