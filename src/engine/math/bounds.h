#pragma once

// An axis-aligned box, held as its centre and half-size: the extent of a model, a trigger volume,
// the space a convoy occupies. Faces and edges belong to the box, so a point on its surface is
// inside and two boxes that touch intersect.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/math/ray.h"

namespace engine {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  ///< Half the size along each axis; never negative.

  static Bounds FromMinMax(glm::vec3 min, glm::vec3 max);
  static Bounds FromCenterSize(glm::vec3 center, glm::vec3 size);

  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }

  /// Makes this the box from min to max; corners given the wrong way round are sorted.
  void SetMinMax(glm::vec3 min, glm::vec3 max);

  bool Contains(glm::vec3 point) const;
  /// Grows the box just enough to hold the point, or the other box.
  void Encapsulate(glm::vec3 point);
  void Encapsulate(const Bounds& other);
  /// Grows the size by amount along every axis (half on each side); shrinking stops at zero.
  void Expand(float amount);
  void Expand(glm::vec3 amount);
  bool Intersects(const Bounds& other) const;

  /// The point of the box nearest to point; point itself when it is inside.
  glm::vec3 ClosestPoint(glm::vec3 point) const;

  /// The world-axis box that holds this box after an affine transform (a model's local bounds
  /// through its local-to-world matrix). Rotation makes it larger than the box itself.
  Bounds Transformed(const glm::mat4& transform) const;

  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
