#pragma once

// Writes the stored settings at the end of every tick in which they changed, so that a crash
// loses no more than the tick it happened in (a lost "PrevPID" would otherwise make the next
// start write a blank record over the player's save). Before that it tells the game the outcome
// of the writes that landed since the last tick (see engine::WriteQueue).

namespace engine {
class World;
}

namespace game {

class SettingsFlusher {
 public:
  SettingsFlusher() = delete;

  /// Once per world; later calls for the same world do nothing.
  static void Install(engine::World& world);
};

}  // namespace game
