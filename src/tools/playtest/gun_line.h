#pragma once

// The pirate guns that stand still and fire at the helicopter: turrets on wrecks, rocks, a
// platform or an anchored gunboat's deck. A player learns from the first bursts how far they
// carry and fights them from just beyond that, where the helicopter's lock still reaches, out of
// every other gun's reach too; and leaves a gun's reach at once when it strays in.

#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

namespace playtest {

class Cockpit;

class GunLine {
 public:
  /// Units the helicopter's lock reaches.
  static constexpr float kLockRange = 600;
  /// Units kept between the helicopter and the edge of a gun's reach.
  static constexpr float kMargin = 25;
  /// Units between two bearings tried round a gun for a hold point.
  static constexpr float kBearingStepDegrees = 15;

  struct Gun {
    const engine::SceneObject* object = nullptr;
    glm::vec3 position{0};
    float reach = 0;  ///< Units its bursts carry.
  };

  /// The guns that still stand and fire, in the order the scene lists them.
  static GunLine Read(const Cockpit& cockpit);
  explicit GunLine(std::vector<Gun> guns = {}) : guns_(std::move(guns)) {}

  /// The gun whose reach the point lies deepest in, counting `margin` units round each; null
  /// when the point is out of every gun's reach.
  const engine::SceneObject* Threatening(glm::vec3 point, float margin = kMargin) const;
  /// Of the guns that can be outranged, the one nearest `from` whose reach the straight way
  /// from `from` to `to` crosses, counting `margin` units round each; null when the way is clear.
  const engine::SceneObject* Blocking(glm::vec3 from, glm::vec3 to, float margin = kMargin) const;
  /// Whether the gun can be fought from beyond its reach, inside the lock's.
  bool CanBeOutranged(const engine::SceneObject& gun) const;
  /// The range, in units, at which the ace holds off from the gun: halfway between the edge of
  /// its reach and that of the lock.
  float HoldRange(const engine::SceneObject& gun) const;
  /// Where to hold to shoot the gun: at its hold range, on the bearing nearest the one from the
  /// gun to `from` that lies out of every other gun's reach, and above the gun. With no bearing
  /// clear, the nearest one.
  glm::vec3 HoldPoint(const engine::SceneObject& gun, glm::vec3 from, float height) const;

 private:
  const Gun* Find(const engine::SceneObject& gun) const;

  std::vector<Gun> guns_;
};

}  // namespace playtest
