/*
 * Exercises an axis-aligned box stored as a centre and half-size extents, mostly against the
 * shared constant kBox. Tests that grow a box work on a copy, so the constant keeps the same
 * corners throughout. Faces, edges and corners count as part of the box, both for points and for
 * other boxes. Results that pass through a matrix with a turn or a scale are compared with a
 * tolerance; the rest are compared with ==.
 */
#include "engine/math/bounds.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A box from (-1, 0, 2) to (3, 2, 4).
const Bounds kBox{{1, 1, 3}, {2, 1, 1}};

TEST(Bounds, CornersAndSize) {
  EXPECT_EQ(kBox.min(), glm::vec3(-1, 0, 2));
  EXPECT_EQ(kBox.max(), glm::vec3(3, 2, 4));
  EXPECT_EQ(kBox.size(), glm::vec3(4, 2, 2));
  EXPECT_EQ(Bounds::FromMinMax({3, 2, 4}, {-1, 0, 2}), kBox);  // corners the wrong way round
  // The sign of a size is dropped: -2 on y still gives an extent of 1.
  EXPECT_EQ(Bounds::FromCenterSize({1, 1, 3}, {4, -2, 2}), kBox);
}

TEST(Bounds, ContainsItsFacesEdgesAndCorners) {
  struct Case {
    glm::vec3 point;
    bool inside;
  };
  const Case cases[] = {
      {{1, 1, 3}, true},
      {{-1, 0, 2}, true},
      {{3, 2, 4}, true},
      {{3, 1, 3}, true},
      {{0, 2, 4}, true},
      {{3.0001f, 1, 3}, false},
      {{1, -0.0001f, 3}, false},
      {{1, 1, 4.5f}, false},
      {{std::numeric_limits<float>::quiet_NaN(), 1, 3}, false},
  };
  // Comparisons with NaN are false, so the NaN row passes only if Contains treats a failed
  // comparison as outside.
  for (const Case& c : cases) {
    EXPECT_EQ(kBox.Contains(c.point), c.inside)
        << c.point.x << "," << c.point.y << "," << c.point.z;
  }
}

TEST(Bounds, EncapsulateAndExpandGrowTheBox) {
  Bounds box = kBox;
  box.Encapsulate(glm::vec3(5, 1, 3));
  EXPECT_EQ(box.min(), glm::vec3(-1, 0, 2));
  EXPECT_EQ(box.max(), glm::vec3(5, 2, 4));
  box.Encapsulate(glm::vec3(0, 1, 3));  // already inside
  EXPECT_EQ(box.max(), glm::vec3(5, 2, 4));
  // This box spans (-1, -6, -1) to (1, -4, 1), so it pulls the minimum down and leaves the maximum
  // alone.
  box.Encapsulate(Bounds{{0, -5, 0}, {1, 1, 1}});
  EXPECT_EQ(box.min(), glm::vec3(-1, -6, -1));
  EXPECT_EQ(box.max(), glm::vec3(5, 2, 4));

  Bounds grown = kBox;
  // The amount is added to the full size, not to each side: 2 turns (4, 2, 2) into (6, 4, 4), one
  // unit per face.
  grown.Expand(2);
  EXPECT_EQ(grown.size(), glm::vec3(6, 4, 4));
  EXPECT_EQ(grown.center, kBox.center);
  grown.Expand(-100);  // shrinking stops at a point, never turns inside out
  EXPECT_EQ(grown.extents, glm::vec3(0));
  EXPECT_TRUE(grown.Contains(kBox.center));
}

TEST(Bounds, IntersectsCountsTouching) {
  EXPECT_TRUE(kBox.Intersects(Bounds{{1, 1, 3}, {0.1f, 0.1f, 0.1f}}));  // inside
  EXPECT_TRUE(kBox.Intersects(Bounds{{4, 1, 3}, {1, 1, 1}}));           // face to face
  // The other box starts at (3, 2, 4), so the two share that single point.
  EXPECT_TRUE(kBox.Intersects(Bounds{{4, 3, 5}, {1, 1, 1}}));           // corner to corner
  EXPECT_FALSE(kBox.Intersects(Bounds{{4.1f, 1, 3}, {1, 1, 1}}));
  EXPECT_FALSE(kBox.Intersects(Bounds{{1, 1, -3}, {1, 1, 1}}));
}

TEST(Bounds, ClosestPoint) {
  EXPECT_EQ(kBox.ClosestPoint({0, 1, 3}), glm::vec3(0, 1, 3));
  // Each coordinate is clamped on its own: 6 drops to 3, 1 stays, 0 rises to 2.
  EXPECT_EQ(kBox.ClosestPoint({6, 1, 0}), glm::vec3(3, 1, 2));
}

TEST(Bounds, TransformedHoldsTheTurnedBox) {
  Bounds cube{{0, 0, 0}, {1, 1, 1}};
  glm::mat4 moved = glm::translate(glm::mat4(1), glm::vec3(10, 0, -5));
  EXPECT_EQ(cube.Transformed(moved), (Bounds{{10, 0, -5}, {1, 1, 1}}));

  // glm::rotate multiplies on the right, so the cube turns about its own centre first and is moved
  // afterwards; the centre stays at (10, 0, -5).
  glm::mat4 turned = glm::rotate(moved, glm::radians(45.0f), glm::vec3(0, 1, 0));
  Bounds world = cube.Transformed(turned);
  ExpectNear(world.center, {10, 0, -5});
  // Turned by 45 degrees about y, the unit square in x and z reaches out by its half diagonal,
  // sqrt(2), while y keeps its extent of 1.
  ExpectNear(world.extents, {std::sqrt(2.0f), 1, std::sqrt(2.0f)});

  glm::mat4 scaled = glm::scale(glm::mat4(1), glm::vec3(2, -3, 0.5f));
  // A negative scale swaps the ends of an axis: y from 0 to 2 becomes 0 to -6, so the minimum must
  // be found anew.
  ExpectNear(kBox.Transformed(scaled).min(), {-2, -6, 1});
  ExpectNear(kBox.Transformed(scaled).max(), {6, 0, 2});
}

}  // namespace
}  // namespace engine
