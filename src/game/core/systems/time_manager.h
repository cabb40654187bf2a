#pragma once

// The one way game code pauses and resumes simulated time: the level states stop it while a level
// is not in play, pausing stops it, and quitting to the menu restores it.

#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class TimeManager : public SubsystemBehaviour {
 public:
  float timeScale() const;
  /// The ticks run so far.
  float frameCount() const;
  /// 0 stops simulated time; real-time waits go on.
  void SetTimeScale(float newTimeScale);

 protected:
  void OnEnable() override;
};

}  // namespace game
