#pragma once

// An axis-aligned rectangle on the screen or the map, from its corner (x, y) with a width and a
// height: a widget's area, a radar sector, a race gate seen from above. Edges belong to the
// rectangle, as with Bounds. A negative width or height reaches left or down from the corner and
// is handled as the same area.

#include <algorithm>

#include <glm/vec2.hpp>

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return Rect{xMin, yMin, xMax - xMin, yMax - yMin};
  }

  float xMin() const { return std::min(x, x + width); }
  float yMin() const { return std::min(y, y + height); }
  float xMax() const { return std::max(x, x + width); }
  float yMax() const { return std::max(y, y + height); }
  glm::vec2 position() const { return {x, y}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  bool Contains(glm::vec2 point) const {
    return point.x >= xMin() && point.x <= xMax() && point.y >= yMin() && point.y <= yMax();
  }

  /// True when the two share at least one point; rectangles that only touch along an edge do.
  bool Overlaps(const Rect& other) const {
    return other.xMin() <= xMax() && other.xMax() >= xMin() && other.yMin() <= yMax() &&
           other.yMax() >= yMin();
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
