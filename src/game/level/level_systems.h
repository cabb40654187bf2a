#pragma once

// The root of every level scene and the level's registry.
//
// Only what the game's core reads is declared here so far.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class LevelManager;
class LevelObjectFactory;
class LevelObjectsHierarchy;

class LevelSystems : public engine::Component {
 public:
  /// The live registry of the loaded level, or none.
  static inline engine::Ref<LevelSystems> instance;
  static inline bool isReady = false;

  static game::LevelManager* LevelManager();
  static game::LevelObjectsHierarchy* LevelObjectsHierarchy();
  static game::LevelObjectFactory* LevelObjectFactory();
};

}  // namespace game
