/*
 * Builds, grows and tests axis-aligned boxes, mostly by turning centre and half-size into two
 * corners and working on those. SetMinMax turns corners back into the stored form, so FromMinMax
 * and both Encapsulate overloads share its sorting. Expand and Transformed change the half-size
 * directly.
 */
#include "engine/math/bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::FromMinMax(glm::vec3 min, glm::vec3 max) {
  Bounds bounds;
  bounds.SetMinMax(min, max);
  return bounds;
}

Bounds Bounds::FromCenterSize(glm::vec3 center, glm::vec3 size) {
  // The absolute value keeps the half-size from going negative when a size does.
  return Bounds{center, glm::abs(size) * 0.5f};
}

void Bounds::SetMinMax(glm::vec3 min, glm::vec3 max) {
  glm::vec3 low = glm::min(min, max);
  glm::vec3 high = glm::max(min, max);
  // Corners 4 and 0 on one axis sort to 0 and 4, which gives half-size 2 and centre 2.
  extents = (high - low) * 0.5f;
  center = low + extents;
}

bool Bounds::Contains(glm::vec3 point) const {
  glm::vec3 low = min();
  glm::vec3 high = max();
  return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
         point.z >= low.z && point.z <= high.z;
}

// A default box is the single point at the origin, not an empty box, so growing one keeps the
// origin inside.
void Bounds::Encapsulate(glm::vec3 point) {
  SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

void Bounds::Expand(float amount) { Expand(glm::vec3(amount)); }

void Bounds::Expand(glm::vec3 amount) {
  // Each axis stops at zero by itself: half-size 1 with amount -3 would be -0.5 and becomes 0.
  extents = glm::max(extents + amount * 0.5f, glm::vec3(0.0f));
}

bool Bounds::Intersects(const Bounds& other) const {
  glm::vec3 low = min();
  glm::vec3 high = max();
  glm::vec3 otherLow = other.min();
  glm::vec3 otherHigh = other.max();
  return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y &&
         high.y >= otherLow.y && low.z <= otherHigh.z && high.z >= otherLow.z;
}

glm::vec3 Bounds::ClosestPoint(glm::vec3 point) const { return glm::clamp(point, min(), max()); }

Bounds Bounds::Transformed(const glm::mat4& transform) const {
  glm::vec3 newCenter = glm::vec3(transform * glm::vec4(center, 1.0f));
  // Each world half-size is the sum of the local half-sizes projected onto that world axis.
  glm::vec3 newExtents(0.0f);
  for (int column = 0; column < 3; ++column) {
    // Without the absolute value, the parts of a rotated box could cancel out. The fourth column,
    // the translation, moves only the centre.
    newExtents += glm::abs(glm::vec3(transform[column])) * extents[column];
  }
  return Bounds{newCenter, newExtents};
}

}  // namespace engine
