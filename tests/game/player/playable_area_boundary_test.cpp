// The keeper of the playable area on the helicopter: how it bends a heading near a side of the
// area. That it stops the helicopter at the side is flown in the flight school (world edges).

#include "game/player/flight/playable_area_boundary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/testing/test_scene.h"
#include "game/player/flight/directional_constraint.h"
#include "game/player/flight/forward_target_controller.h"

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

// On a side or in a corner, or past them, whatever the heading: the result is a unit heading
// that leaves by no side it stands on or beyond, and keeps the climb.
TEST_F(Boundary, OnASideOrInACornerNoHeadingLeadsOut) {
  const glm::vec2 spots[] = {{1000, 0},    {-1000, 0},    {0, 1000},     {0, -1000},
                             {1000, 1000}, {-1000, 1000}, {1000, -1000}, {-1000, -1000},
                             {1050, 1050}, {-1050, -20},  {995, -1003}};
  for (const glm::vec2 at : spots)
    for (int degrees = 0; degrees < 360; degrees += 15)
      for (const float climb : {0.0f, 0.3f}) {
        const float a = glm::radians(static_cast<float>(degrees));
        const glm::vec3 heading = glm::normalize(glm::vec3(std::cos(a), climb, std::sin(a)));
        glm::vec3 out;
        keeper.TestDirection({at.x, 60, at.y}, heading, out);
        const std::string where = std::to_string(at.x) + ", " + std::to_string(at.y) + " heading " +
                                  std::to_string(degrees);
        ASSERT_NEAR(glm::length(out), 1, 1e-4f) << where;
        EXPECT_NEAR(out.y, heading.y, 1e-4f) << where;
        if (at.x >= 1000) EXPECT_LE(out.x, 1e-4f) << where;
        if (at.x <= -1000) EXPECT_GE(out.x, -1e-4f) << where;
        if (at.y >= 1000) EXPECT_LE(out.z, 1e-4f) << where;
        if (at.y <= -1000) EXPECT_GE(out.z, -1e-4f) << where;
      }
}

// Near a corner, within the band of two sides at once: the heading closes on neither side faster
// than its own depth allows (any heading at the band's inner edge, only along it at its middle).
TEST_F(Boundary, NearACornerBothSidesHoldTheHeading) {
  // The east side is at x 1000, the north side at z 1000, the band 400 wide.
  const auto allowed = [](float depth) { return std::clamp(2 * depth / 400 - 1, -1.0f, 1.0f); };
  for (const auto& [x, z] : {std::pair{800.0f, 800.0f},
                             {750.0f, 750.0f},
                             {650.0f, 700.0f},
                             {900.0f, 700.0f},
                             {700.0f, 950.0f}})
    for (int degrees = 0; degrees <= 90; degrees += 10) {
      const float a = glm::radians(static_cast<float>(degrees));
      glm::vec3 out;
      keeper.TestDirection({x, 60, z}, {std::cos(a), 0, std::sin(a)}, out);
      EXPECT_LE(out.x, allowed(1000 - x) + 1e-4f) << x << ", " << z << " at " << degrees;
      EXPECT_LE(out.z, allowed(1000 - z) + 1e-4f) << x << ", " << z << " at " << degrees;
    }
}

TEST_F(Boundary, AHeadingWithNoLengthAcrossTheGroundIsLeftAsItIs) {
  for (const glm::vec3 heading : {glm::vec3(0, 1, 0), glm::vec3(0, -1, 0), glm::vec3(0)}) {
    glm::vec3 out;
    EXPECT_FALSE(keeper.TestDirection({1000, 60, 1000}, heading, out));
    EXPECT_EQ(out, heading);
  }
}

// A position or heading that is not a number (a helicopter thrown by a fault elsewhere) has no
// side to be near: the heading is handed back as it was, never as a heading that is not one.
TEST_F(Boundary, APositionOrHeadingThatIsNotANumberIsLeftAsItIs) {
  const float nan = std::nanf("");
  const glm::vec3 east{1, 0, 0};
  for (const auto& [at, heading] :
       {std::pair{glm::vec3(nan, 60, 0), east}, std::pair{glm::vec3(1000, 60, nan), east},
        std::pair{glm::vec3(900, 60, 0), glm::vec3(nan, 0, 1)}}) {
    glm::vec3 out;
    EXPECT_FALSE(keeper.TestDirection(at, heading, out));
    EXPECT_TRUE(out == heading || (std::isnan(out.x) && std::isnan(heading.x)));
  }
}

// In the local-space flight both keepers bend the heading in one step: at the east side, below
// the height band, or climbing past the pitch limit, the helicopter is turned back in and still
// climbs back into the band no steeper than the limit.
TEST(BoundaryAndHeightBand, BothHoldTheHeadingInOneStep) {
  engine::TestScene scene(R"(
name: Heli
components:
  - DirectionalConstraint:
      minBoundary: {planeNormal: [0, 1, 0], distance: 30}
      maxBoundary: {planeNormal: [0, 1, 0], distance: 450}
      sensorDistance: 200
      interpolationValue: 1
      maxPitchAngle: 35
  - PlayableAreaBoundary
)");
  engine::SceneObject& heli = scene["Heli"];
  heli.GetComponent<DirectionalConstraint>()->owner = heli;
  heli.GetComponent<PlayableAreaBoundary>()->SetArea({-1000, -1000}, {1000, 1000}, 400);
  ForwardTargetController target;
  target.SetOwner(&heli);
  target.forwardTargetMode = ForwardTargetModes::LocalSpace;
  target.forwardTargetDistance = 100;
  target.forwardTargetInterpolation = 1;
  struct Case {
    glm::vec3 at, heading;
    float leastClimb;  // degrees
  };
  for (const Case& c : {Case{{1000, 20, 0}, {1, 0, 0}, 1},              // low, straight out
                        Case{{1000, 20, 1000}, {1, 0, 1}, 1},           // low, in the corner
                        Case{{950, 200, 0}, {1, 2.75f, 0.2f}, -35}}) {  // climbing steeply out
    heli.SetPosition(c.at);
    heli.LookAt(c.at + c.heading);
    target.Reset();
    target.GetNewForwardTargetPosition(0, 0);
    const glm::vec3 f = heli.forward();
    const float climb = glm::degrees(std::asin(f.y));
    EXPECT_LE(f.x, 1e-4f) << c.at.x << ", " << c.at.z << ": turned back from the east side";
    if (c.at.z >= 1000) EXPECT_LE(f.z, 1e-4f) << "and from the north side";
    EXPECT_GE(climb, c.leastClimb) << c.at.y;
    EXPECT_LE(climb, 35 + 1e-2f) << c.at.y;
  }
}

}  // namespace
}  // namespace game
