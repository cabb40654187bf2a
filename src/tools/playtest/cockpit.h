#pragma once

// What the test pilot may look at and touch while it flies: it reads the scene as it likes, and
// acts only through its virtual devices. It also carries the pilot's own random numbers, which
// are apart from the game's, so that a pilot never changes what the game draws.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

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

  /// The helicopter's sights hold a lock on this object or on the one it is part of (the reticle
  /// a player sees close round it).
  bool LockedOn(const engine::SceneObject& target) const;
  /// Every active object of every scene, parents before children, in the scenes' order.
  template <typename Visit>
  void ForEachActive(const Visit& visit) const {
    if (glances_ == 0) return WalkActive(visit);
    for (const engine::SceneObject* object : glanced_) visit(*object);
  }

  /// While one lives, the pilot's looks over every active object share one walk of the scene,
  /// made when it began: a pilot only reads the scene, and its presses reach the game a tick
  /// later, so the scene stands still meanwhile. A pilot looks a dozen times a picture.
  class Glance {
   public:
    explicit Glance(Cockpit& cockpit);
    ~Glance();
    Glance(const Glance&) = delete;
    Glance& operator=(const Glance&) = delete;

   private:
    Cockpit& cockpit_;
  };

  /// The shape of the view the pilot learned on, which the reach of its pad is measured by.
  static constexpr int kViewWidth = 1280;
  static constexpr int kViewHeight = 720;

 private:
  engine::World& world_;
  VirtualDevices& hands_;
  engine::Random random_;
  int glances_ = 0;
  std::vector<const engine::SceneObject*> glanced_;  // while glancing: what ForEachActive visits

  void WalkActive(const std::function<void(const engine::SceneObject&)>& visit) const;
};

}  // namespace playtest
