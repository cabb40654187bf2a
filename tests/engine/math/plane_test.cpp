#include "engine/math/plane.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Plane, TheDefaultIsTheSeaFacingUp) {
  Plane sea;
  EXPECT_EQ(sea.GetDistanceToPoint({3, 12, -7}), 12);
  EXPECT_EQ(sea.GetDistanceToPoint({3, -2, -7}), -2);
  EXPECT_TRUE(sea.GetSide({0, 1, 0}));
  EXPECT_FALSE(sea.GetSide({0, 0, 0}));
  EXPECT_FALSE(sea.GetSide({0, -1, 0}));
}

TEST(Plane, BuiltFromANormalAndPointOrThreePoints) {
  Plane wall({0, 0, -4}, glm::vec3(1, 2, 5));  // faces back, through z = 5
  EXPECT_EQ(wall.normal, glm::vec3(0, 0, -1));
  EXPECT_FLOAT_EQ(wall.GetDistanceToPoint({0, 0, 2}), 3);
  Plane deck({0, 7, 0}, {1, 7, 0}, {0, 7, 1});
  EXPECT_EQ(deck.normal, glm::vec3(0, -1, 0));
  EXPECT_FLOAT_EQ(deck.GetDistanceToPoint({5, 10, 5}), -3);
  Plane raised({0, 1, 0}, -7.0f);
  EXPECT_FLOAT_EQ(raised.GetDistanceToPoint({0, 10, 0}), 3);
}

TEST(Plane, RaycastFindsWhereTheRayMeetsIt) {
  Plane sea;
  struct Case {
    Ray ray;
    bool hit;
    float enter;
  };
  const Case cases[] = {
      {Ray({0, 10, 0}, {0, -1, 0}), true, 10},  {Ray({0, 10, 0}, {3, -4, 0}), true, 12.5f},
      {Ray({0, -10, 0}, {0, 1, 0}), true, 10},   // from below: the sea has no back face to hide
      {Ray({0, 10, 0}, {0, 1, 0}), false, -10},  // sea behind the ray
      {Ray({0, 10, 0}, {1, 0, 0}), false, 0},    // parallel
      {Ray({0, 0, 0}, {0, -1, 0}), true, 0},     // starting on it
      {Ray({0, 10, 0}, {0, 0, 0}), false, 0},    // going nowhere
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ray.direction.x << "," << c.ray.direction.y);
    float enter = 99;
    EXPECT_EQ(sea.Raycast(c.ray, enter), c.hit);
    EXPECT_FLOAT_EQ(enter, c.enter);
  }
}

}  // namespace
}  // namespace engine
