#pragma once

// An infinite flat surface, held as a unit normal and the signed distance that puts the origin on
// the plane's front or back: every point p on it has dot(normal, p) + distance == 0. The default
// plane is the sea, y = 0, facing up.

#include <glm/vec3.hpp>

namespace engine {

struct Plane {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};  ///< Length 1, the side that counts as in front.
  float distance = 0.0f;               ///< dot(normal, p) + distance is zero on the plane.

  Plane() = default;
  /// The plane through point facing along inNormal (any length).
  Plane(glm::vec3 inNormal, glm::vec3 point);
  Plane(glm::vec3 inNormal, float distance);
  /// The plane through three points, facing the side from which a, b, c run clockwise.
  Plane(glm::vec3 a, glm::vec3 b, glm::vec3 c);

  /// Positive in front of the plane, negative behind, in world units.
  float GetDistanceToPoint(glm::vec3 point) const;

  bool operator==(const Plane&) const = default;
};

}  // namespace engine
