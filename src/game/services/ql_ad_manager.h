#pragma once

// The ad subsystem.
//
// Only what the game's core and the loading screen need is declared here so far.

#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "game/core/levels/level_definition.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class QLAdManager : public SubsystemBehaviour {
 public:
  static inline engine::Ref<QLAdManager> instance;
  /// An ad is showing; a new game waits while it is.
  static inline bool DisplayingAD = false;

  /// Long enough since the last ad for another.
  bool HasEnoughTimePassesSinceLastAd() const;
  /// An ad platform is ready to show one now.
  bool AdsAvailable() const;
  /// Shows an ad of that type; true when one was shown.
  engine::Task<bool> ShowAd(AdType type);
};

}  // namespace game
