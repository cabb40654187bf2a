#pragma once

// The base of the loader scene's start-up component. Its static instance tells the main scene's
// start-up chain that a loader is present, and so will start the game loop itself.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameLoaderBaseClass : public engine::Component {
 public:
  /// Set when the loader is created; it stays set (dead) after the loader scene is gone, so
  /// `empty()` tells whether a loader ran at all.
  static inline engine::Ref<GameLoaderBaseClass> Instance;

 protected:
  void OnCreate() override;
};

}  // namespace game
