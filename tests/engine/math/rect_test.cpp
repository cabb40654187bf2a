/*
 * Checks a rectangle held as a corner plus width and height, where either size may be negative.
 * Contains and Overlaps work on the area covered, whichever corner it is given from, and both
 * count the edges as part of it.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, EdgesCentreAndSize) {
  Rect r{10, 20, 30, 40};
  EXPECT_EQ(r.xMin(), 10);
  EXPECT_EQ(r.yMin(), 20);
  EXPECT_EQ(r.xMax(), 40);
  EXPECT_EQ(r.yMax(), 60);
  EXPECT_EQ(r.center(), glm::vec2(25, 40));
  EXPECT_EQ(r.size(), glm::vec2(30, 40));
  EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
}

TEST(Rect, ContainsItsEdgesAlsoWhenSizeIsNegative) {
  // Both describe the same area: 40 - 30 = 10 and 60 - 40 = 20 lead back to the first one's
  // corner, so one table of points serves both.
  const Rect rects[] = {{10, 20, 30, 40}, {40, 60, -30, -40}};
  struct Case {
    glm::vec2 point;
    bool inside;
  };
  const Case cases[] = {
      {{25, 40}, true},     {{10, 20}, true},      {{40, 60}, true}, {{40, 30}, true},
      {{9.99f, 30}, false}, {{25, 60.01f}, false}, {{0, 0}, false},
  };
  for (const Rect& r : rects) {
    for (const Case& c : cases) {
      EXPECT_EQ(r.Contains(c.point), c.inside)
          << "width " << r.width << " point " << c.point.x << "," << c.point.y;
    }
  }
}

TEST(Rect, OverlapsWhenSharingAnyPoint) {
  Rect r{0, 0, 10, 10};
  EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
  EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));      // inside
  EXPECT_TRUE(r.Overlaps({-5, -5, 30, 30}));  // around
  EXPECT_TRUE(r.Overlaps({10, 0, 5, 5}));     // edge to edge
  // This one covers x from 10 to 15, touching r at x = 10.
  EXPECT_TRUE(r.Overlaps({15, 5, -5, 2}));    // negative width reaching back to the edge
  EXPECT_FALSE(r.Overlaps({10.5f, 0, 5, 5}));
  // Covers y from -6 to -1, so it ends one unit short of r.
  EXPECT_FALSE(r.Overlaps({0, -6, 10, 5}));
}

}  // namespace
}  // namespace engine
