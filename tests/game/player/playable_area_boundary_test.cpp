// The keeper of the playable area on the helicopter: how it bends a heading near a side of the
// area. That it stops the helicopter at the side is flown in the flight school (world edges).

#include "game/player/flight/playable_area_boundary.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// An area from -1000 to 1000 along x and z, turning back within 400 of a side.
struct Boundary : ::testing::Test {
  Boundary() { keeper.SetArea({-1000, -1000}, {1000, 1000}, 400); }

  PlayableAreaBoundary keeper;
};

TEST_F(Boundary, BendsAHeadingOutOfTheBandBackInTheMoreTheNearerTheSide) {
  struct Case {
    float x;            // how far east the helicopter is; the east side is at 1000
    glm::vec3 heading;  // unit
    bool changed;
    float eastward;  // of the constrained heading's horizontal direction
  };
  const glm::vec3 east{1, 0, 0};
  const glm::vec3 northEast = glm::normalize(glm::vec3(1, 0, 1));
  for (const Case& c : {Case{0, east, false, 1},       // far inside: free
                        Case{650, east, true, 0.75f},  // inner half: closes more slowly
                        Case{800, east, true, 0},      // the band's middle: only along
                        Case{900, glm::vec3(0, 0, 1), true, -0.5f},    // outer half: turned in
                        Case{1000, northEast, true, -1},               // at the side: straight back
                        Case{650, glm::vec3(-1, 0, 0), false, -1}}) {  // heading in: free
    glm::vec3 out;
    EXPECT_EQ(keeper.TestDirection({c.x, 60, 0}, c.heading, out), c.changed) << c.x;
    const glm::vec2 flat = glm::normalize(glm::vec2(out.x, out.z));
    EXPECT_NEAR(flat.x, c.eastward, 1e-4f) << c.x;
    EXPECT_NEAR(glm::length(out), 1, 1e-4f);
  }
}

TEST_F(Boundary, KeepsTheClimbAndLeavesAnyHeadingAloneWithoutAnArea) {
  glm::vec3 out;
  const glm::vec3 climbingOut = glm::normalize(glm::vec3(1, 0.5f, 0));
  ASSERT_TRUE(keeper.TestDirection({800, 60, 0}, climbingOut, out));
  EXPECT_NEAR(out.y, climbingOut.y, 1e-4f) << "the height band's business";

  keeper.ClearArea();
  EXPECT_FALSE(keeper.TestDirection({1000, 60, 0}, climbingOut, out));
  EXPECT_EQ(out, climbingOut);
}

}  // namespace
}  // namespace game
