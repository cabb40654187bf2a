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
  static inline engine::Event<> OnLoadingCompleted;

  bool IsUnLoading() const;
  bool IsALevelLoaded() const;
  void LoadLevel(const std::string& sceneFileName, const std::string& assetBundleName);
  void UnloadCurrentLevel();
};

}  // namespace game
