/*
 * Works on boxes held as a centre and half-sizes, so each corner is the centre plus or minus the
 * extents. Encapsulate grows a box point by point through Grow, and the remaining functions return
 * new boxes.
 */
#include "game/core/extensions/bounds_extensions.h"

#include "engine/scene/scene_object.h"

namespace game {

namespace {
constexpr glm::vec3 kCornerSigns[8] = {{-1, -1, -1}, {1, 1, 1},  {-1, -1, 1}, {-1, 1, -1},
                                       {1, -1, -1},  {-1, 1, 1}, {1, -1, 1},  {1, 1, -1}};
}

std::array<glm::vec3, 8> BoundsExtensions::Corners(const engine::Bounds& box) {
  std::array<glm::vec3, 8> corners;
  Corners(box, corners);
  return corners;
}

void BoundsExtensions::Corners(const engine::Bounds& box, std::span<glm::vec3, 8> corners) {
  for (std::size_t i = 0; i < 8; ++i) corners[i] = box.center + kCornerSigns[i] * box.extents;
}

// Goes through the low and high corners. On one axis, centre 0 and extent 1 with a point at 3 give
// -1 and 3, hence extent 2 and centre 1. A point already inside changes nothing beyond rounding.
void BoundsExtensions::Grow(engine::Bounds& box, glm::vec3 point) {
  const glm::vec3 low = glm::min(box.center - box.extents, point);
  const glm::vec3 high = glm::max(box.center + box.extents, point);
  box.extents = (high - low) * 0.5f;
  box.center = low + box.extents;
}

void BoundsExtensions::Encapsulate(engine::Bounds& box, std::span<const glm::vec3> points,
                                   bool reCenter) {
  // The check for points avoids dividing by zero. Moving the centre keeps the extents, so the
  // growing below starts from the shifted box.
  if (reCenter && !points.empty()) {
    glm::vec3 sum(0);
    for (glm::vec3 point : points) sum += point;
    box.center = sum / static_cast<float>(points.size());
  }
  for (glm::vec3 point : points) Grow(box, point);
}

engine::Bounds BoundsExtensions::WorldSpace(const engine::Bounds& box,
                                            const engine::SceneObject& transform) {
  engine::Bounds world;
  world.center = transform.TransformPoint(box.center);
  // A rotation can turn components of the size negative; the absolute value keeps the extents from
  // following.
  world.extents = glm::abs(transform.TransformDirection(box.extents * 2.0f)) * 0.5f;
  return world;
}

engine::Bounds BoundsExtensions::CreateBoundsWithOffset(const engine::Bounds& box,
                                                        glm::vec3 offset) {
  return engine::Bounds{box.center + offset, box.extents};
}

}  // namespace game
