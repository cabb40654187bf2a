#pragma once

// What the test pilot may look at and touch while it flies: it reads the scene as it likes, and
// acts only through its virtual devices. It also carries the pilot's own random numbers, which
// are apart from the game's, so that a pilot never changes what the game draws.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/random.h"
#include "tools/playtest/virtual_devices.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace playtest {

class Cockpit {
 public:
  Cockpit(engine::World& world, VirtualDevices& hands, std::uint64_t seed);

  engine::World& world() { return world_; }
  VirtualDevices& hands() { return hands_; }
  engine::Random& random() { return random_; }
  /// Ticks since the game started.
  std::int64_t ticks() const;

  /// The game's systems are up and the player can act.
  bool gameReady() const;
  /// A level is being played (not paused, not ended).
  bool inLevelPlay() const;
  /// The name of the screen shown, or "" before there is one.
  std::string screenName() const;
  /// The UI object with the key focus, if any.
  engine::SceneObject* selectedWidget() const;
  /// The player's helicopter, when one is flying.
  engine::SceneObject* helicopter() const;
  /// The nearest active object with that tag to `from`, within `range` units.
  engine::SceneObject* NearestTagged(const std::string& tag, const engine::SceneObject& from,
                                     float range) const;

  /// Moves the mouse onto a world point, when the main camera sees it.
  bool AimMouseAt(const engine::SceneObject& target);
  /// The view, in pixels, that mouse positions refer to.
  static constexpr int kViewWidth = 1280;
  static constexpr int kViewHeight = 720;

 private:
  engine::World& world_;
  VirtualDevices& hands_;
  engine::Random random_;
};

}  // namespace playtest
