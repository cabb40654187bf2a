#pragma once

// While a level is loaded the global time scale belongs to its states: play runs time, pausing
// and the result screens stop it. They set it through the game's time manager, wherever that
// lives, so that nothing else in the level writes the engine's clock.

namespace game {

class LevelTimeScale {
 public:
  /// Sets the time scale through the time manager; without one (a level running alone) it logs
  /// a warning and leaves time as it is.
  static void Set(float timeScale);
};

}  // namespace game
