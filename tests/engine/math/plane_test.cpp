/*
 * Builds planes in each of three ways and checks the signed distance to points, positive on the
 * side the normal faces.
 */
#include "engine/math/plane.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Plane, TheDefaultIsTheSeaFacingUp) {
  Plane sea;
  EXPECT_EQ(sea.GetDistanceToPoint({3, 12, -7}), 12);
  EXPECT_EQ(sea.GetDistanceToPoint({3, -2, -7}), -2);
  EXPECT_EQ(sea.GetDistanceToPoint({0, 0, 0}), 0);
}

TEST(Plane, BuiltFromANormalAndPointOrThreePoints) {
  // The normal is scaled to unit length, so z = 2 lies 3 in front of z = 5.
  Plane wall({0, 0, -4}, glm::vec3(1, 2, 5));  // faces back, through z = 5
  EXPECT_EQ(wall.normal, glm::vec3(0, 0, -1));
  EXPECT_FLOAT_EQ(wall.GetDistanceToPoint({0, 0, 2}), 3);
  // The normal follows the cross product of the edges from the first point: x cross z is -y, so
  // the order of points picks the side.
  Plane deck({0, 7, 0}, {1, 7, 0}, {0, 7, 1});
  EXPECT_EQ(deck.normal, glm::vec3(0, -1, 0));
  EXPECT_FLOAT_EQ(deck.GetDistanceToPoint({5, 10, 5}), -3);
  // The number is added to the dot product: 10 - 7 = 3.
  Plane raised({0, 1, 0}, -7.0f);
  EXPECT_FLOAT_EQ(raised.GetDistanceToPoint({0, 10, 0}), 3);
}

}  // namespace
}  // namespace engine
