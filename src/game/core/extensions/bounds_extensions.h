#pragma once

// Corners of boxes, growing them around points, moving them and taking them into world space.

#include <array>
#include <span>

#include "engine/math/bounds.h"

namespace engine {
class SceneObject;
}

namespace game {

class BoundsExtensions {
 public:
  BoundsExtensions() = delete;

  /// In the order (−−−), (+++), (−−+), (−+−), (+−−), (−++), (+−+), (++−) of x, y, z.
  static std::array<glm::vec3, 8> Corners(const engine::Bounds& box);
  static void Corners(const engine::Bounds& box, std::span<glm::vec3, 8> corners);
  /// With `reCenter`, the centre first moves to the mean of the points.
  static void Encapsulate(engine::Bounds& box, std::span<const glm::vec3> points, bool reCenter);
  static engine::Bounds WorldSpace(const engine::Bounds& box, const engine::SceneObject& transform);
  static engine::Bounds CreateBoundsWithOffset(const engine::Bounds& box, glm::vec3 offset);
  /// Grows the box to enclose a point.
  static void Grow(engine::Bounds& box, glm::vec3 point);
};

}  // namespace game
