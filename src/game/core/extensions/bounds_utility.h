#pragma once

// Boxes made to enclose other boxes or points, and boxes aligned inside another: the layout of
// HUD indicators and text labels.

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/enum.h"

namespace game {

class BoundsUtility {
 public:
  enum class Alignment {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
  };

  BoundsUtility() = delete;

  /// Sets `box` to the mean of the boxes' centres with no size, then grows it around them all.
  static void CreateEncapsulatingBounds(std::span<const engine::Bounds> boxes, engine::Bounds& box);
  /// Spans the boxes in x and y only; z is 0 in centre and extent.
  static engine::Bounds CreateEncapsulatingBounds(std::span<const engine::Bounds> boxes);
  /// From the mean of the points with no size, grown around them; the first argument is unused.
  static engine::Bounds CreateEncapsulatingBounds(const engine::Bounds& unused,
                                                  std::span<const glm::vec3> points);
  static glm::vec3 GetAlignmentOffset(const engine::Bounds& boundsToAlign,
                                      const engine::Bounds& constrainingBounds,
                                      Alignment alignment);
  static engine::Bounds CreateAlignedBounds(const engine::Bounds& boundsToAlign,
                                            const engine::Bounds& constrainingBounds,
                                            Alignment alignment);
};

ENUM_NAMES(BoundsUtility::Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft,
           Bottom, BottomRight);

}  // namespace game
