#pragma once

// The ad subsystem.
//
// Only what the game's core needs is declared here so far.

#include "engine/scene/ref.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class QLAdManager : public SubsystemBehaviour {
 public:
  static inline engine::Ref<QLAdManager> instance;
  /// An ad is showing; a new game waits while it is.
  static inline bool DisplayingAD = false;
};

}  // namespace game
