/*
 * Encloses boxes or points in one box and works out the shift that lines one box up with an edge,
 * corner or centre of another. The two overloads over boxes differ: one fills a caller's box in
 * three dimensions and leaves it untouched for an empty span, the other returns a flat box and
 * gives a default one for an empty span.
 */
#include "game/core/extensions/bounds_utility.h"

#include <limits>

#include "engine/storage/log.h"
#include "game/core/extensions/bounds_extensions.h"

namespace game {

using engine::Bounds;

void BoundsUtility::CreateEncapsulatingBounds(std::span<const Bounds> boxes, Bounds& box) {
  if (boxes.empty()) return;
  // The mean of the centres lies inside the box that encloses them all, so starting from it adds
  // no space. Starting from a default box could pull in a point that belongs to none of them.
  glm::vec3 sum(0);
  for (const Bounds& each : boxes) sum += each.center;
  // From no size: the box follows the boxes instead of keeping every size it ever had.
  box = Bounds{sum / static_cast<float>(boxes.size()), glm::vec3(0)};
  for (const Bounds& each : boxes) {
    BoundsExtensions::Grow(box, each.min());
    BoundsExtensions::Grow(box, each.max());
  }
}

Bounds BoundsUtility::CreateEncapsulatingBounds(std::span<const Bounds> boxes) {
  // Start from reversed limits so that the first box replaces both, whatever its coordinates.
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const Bounds& each : boxes) {
    low = glm::min(low, glm::vec2(each.min()));
    high = glm::max(high, glm::vec2(each.max()));
  }
  // Without boxes the reversed limits are still in place and must not reach the arithmetic below.
  if (boxes.empty()) return {};
  // For x from 2 to 6 the extent is 2 and the centre 2 + 2 = 4.
  const glm::vec2 extents = (high - low) * 0.5f;
  const glm::vec2 center = low + extents;
  return Bounds{glm::vec3(center, 0), glm::vec3(extents, 0)};
}

Bounds BoundsUtility::CreateEncapsulatingBounds(const Bounds&, std::span<const glm::vec3> points) {
  Bounds box;
  BoundsExtensions::Encapsulate(box, points, true);
  return box;
}

glm::vec3 BoundsUtility::GetAlignmentOffset(const Bounds& boundsToAlign,
                                            const Bounds& constrainingBounds, Alignment alignment) {
  // Each difference is the shift that makes two edges meet: a left edge at 3 against a
  // constraining edge at 0 gives -3. Top compares the max y values, so y grows upwards.
  const float left = constrainingBounds.min().x - boundsToAlign.min().x;
  const float right = constrainingBounds.max().x - boundsToAlign.max().x;
  const float centerX = constrainingBounds.center.x - boundsToAlign.center.x;
  const float top = constrainingBounds.max().y - boundsToAlign.max().y;
  const float bottom = constrainingBounds.min().y - boundsToAlign.min().y;
  const float centerY = constrainingBounds.center.y - boundsToAlign.center.y;
  // z is the constraining box's own depth, not a difference.
  const float z = constrainingBounds.center.z;
  switch (alignment) {
    case Alignment::TopLeft:
      return {left, top, z};
    case Alignment::Top:
      return {centerX, top, z};
    case Alignment::TopRight:
      return {right, top, z};
    case Alignment::Left:
      return {left, centerY, z};
    case Alignment::Center:
      return {centerX, centerY, z};
    case Alignment::Right:
      return {right, centerY, z};
    case Alignment::BottomLeft:
      return {left, bottom, z};
    case Alignment::Bottom:
      return {centerX, bottom, z};
    case Alignment::BottomRight:
      return {right, bottom, z};
  }
  // Each named alignment returns above, so only a value cast from outside the enum gets here; the
  // zero offset then leaves the box where it was.
  engine::log::Error("GetAlignmentOffset not defined for{}", static_cast<int>(alignment));
  return glm::vec3(0);
}

Bounds BoundsUtility::CreateAlignedBounds(const Bounds& boundsToAlign,
                                          const Bounds& constrainingBounds, Alignment alignment) {
  // Only the centre moves; the size is kept even when it exceeds the constraining box. Because the
  // offset's z is a depth, a box at z 0 lands at the constraining box's depth.
  return Bounds{
      boundsToAlign.center + GetAlignmentOffset(boundsToAlign, constrainingBounds, alignment),
      boundsToAlign.extents};
}

}  // namespace game
