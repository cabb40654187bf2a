// The heading constraint of the forward-follow flight: the pitch limit, the bend near a
// boundary and the turn back from outside the band; and the forward target that feeds it.

#include "game/player/flight/directional_constraint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/vectors.h"
#include "engine/testing/test_scene.h"
#include "game/player/flight/forward_target_controller.h"

namespace game {
namespace {

// Gives the heading constraint a height and a direction, and compares its result with geometry
// worked out by hand. The band lies between level planes at heights 30 and 450, and the constraint
// takes the position from its owner, so that has to be moved before each query. A result of true
// means the heading was changed; on false the output still receives the heading as it was. The
// last test reaches the constraint through the forward target controller, which eases a target
// point ahead of the vehicle and turns the vehicle towards it.
constexpr float kDegrees = 3.14159265f / 180;

// A unit heading in the plane of y and z: 0 flies level along z, and positive angles climb.
glm::vec3 Pitched(float degrees) {
  return {0, std::sin(degrees * kDegrees), std::cos(degrees * kDegrees)};
}

struct Constraint : ::testing::Test {
  engine::TestScene scene{R"(
name: Heli
components:
  - DirectionalConstraint:
      minBoundary: {planeNormal: [0, 1, 0], distance: 30}
      maxBoundary: {planeNormal: [0, 1, 0], distance: 450}
      sensorDistance: 50
      interpolationValue: 0.5
)"};
  // This reference and the next are bound from the scene during construction, so the scene has to
  // stay declared above them.
  engine::SceneObject& heli = scene["Heli"];
  DirectionalConstraint& constraint = *heli.GetComponent<DirectionalConstraint>();

  Constraint() { constraint.owner = heli; }
  bool Test(float height, glm::vec3 heading, glm::vec3& out) {
    heli.SetPosition({0, height, 0});
    return constraint.TestDirectionalVectorAgainstConstraints(engine::Normalized(heading), out);
  }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(Constraint, LimitsThePitchInsideTheSafeZoneAndOtherwiseLeavesTheHeading) {
  glm::vec3 out;
  EXPECT_TRUE(Test(200, Pitched(70), out));
  ExpectNear(out, Pitched(60), "turned 10 degrees down about the right axis");
  // The limit here is 60 degrees, so a climb of 70 is 10 too steep.
  EXPECT_NEAR(constraint._deltaAngle, 10, 1e-3f);
  EXPECT_EQ(constraint.state, ConstraintState::insideSafeZone);
  EXPECT_TRUE(Test(200, Pitched(-75), out));
  ExpectNear(out, Pitched(-60), "a dive is lifted the same way");

  EXPECT_FALSE(Test(200, Pitched(30), out));
  ExpectNear(out, Pitched(30), "unchanged");
}

TEST_F(Constraint, BendsADiveNearTheFloorTowardsFlyingAlongIt) {
  glm::vec3 out;
  // From 60 a 45 degree dive meets the floor at (0, 30, 30), within the sensor's 50; the point
  // on the floor 50 away in the heading's plane is (0, 30, 40); halfway between is the aim.
  EXPECT_TRUE(Test(60, Pitched(-45), out));
  EXPECT_EQ(constraint.state, ConstraintState::insideBoundariesButOutsideSafeZone);
  // Seen from height 60, the halfway point (0, 30, 35) lies 30 down and 35 ahead. The 40 comes
  // from the sensor's reach: with 30 of the 50 spent on the drop, the root of 2500 less 900 is
  // left.
  ExpectNear(out, engine::Normalized(glm::vec3(0, -30, 35)), "aimed between the hits");

  // At 10 degrees down, a drop of 30 takes about 173 of flight, well past the sensor's 50; at 45
  // degrees it took about 42.
  EXPECT_FALSE(Test(60, Pitched(-10), out)) << "a shallow dive meets the floor too far ahead";
  ExpectNear(out, Pitched(-10), "unchanged");
}

TEST_F(Constraint, TurnsBackTowardsTheBoundaryThatWasCrossed) {
  glm::vec3 out;
  EXPECT_TRUE(Test(20, Pitched(0), out)) << "below the floor, flying level";
  EXPECT_EQ(constraint.state, ConstraintState::outsideBoundaringFacingBoundaries);
  // The floor is 10 above and the aim point lies 50 ahead on it, a climb of about 11 degrees. The
  // 45 degree climb below is already steeper and is therefore left alone.
  ExpectNear(out, engine::Normalized(glm::vec3(0, 10, 50)), "up towards the floor ahead");
  EXPECT_FALSE(Test(20, Pitched(45), out)) << "already climbing more steeply";
  ExpectNear(out, Pitched(45), "unchanged");

  // Exactly on the floor counts as outside, and the ceiling is the one chosen.
  constraint.maxBoundary.distance = 60;
  // The steep heading used below climbs at about 63 degrees, so the limit is raised to keep the
  // pitch rule from cutting it before the boundary rule is seen.
  constraint.maxPitchAngle = 80;
  EXPECT_FALSE(Test(30, Pitched(-20), out));
  ExpectNear(out, Pitched(-20), "descending towards the ceiling's side: left");
  const glm::vec3 steep = engine::Normalized(glm::vec3(0, 2, 1));
  EXPECT_TRUE(Test(30, steep, out));
  EXPECT_LT(out.y, steep.y) << "turned down towards the ceiling";
  // The distance ahead is the level part of the heading times 50. For (0, 2, 1) that is 50 over
  // the root of 5, about 22, against a ceiling 30 above, which gives about 53 degrees.
  ExpectNear(out, engine::Normalized(glm::vec3(0, 30, 50 / std::sqrt(5.0f))), "the ceiling point");
}

TEST(BoundaryPlane, GivesItsPlaneAndInverse) {
  BoundaryPlane floor{{0, 2, 0}, 30};
  // The plane's normal is brought to unit length while the distance stays 30; Inverse keeps the
  // authored length of 2. A zero normal stays zero instead of turning into an invalid number.
  EXPECT_EQ(floor.GetPlane().normal, glm::vec3(0, 1, 0));
  EXPECT_EQ(floor.GetPlane().distance, 30);
  EXPECT_EQ(floor.GetInvertedPlane().distance, -30);
  EXPECT_EQ(floor.Inverse().planeNormal, glm::vec3(0, -2, 0));
  EXPECT_EQ(BoundaryPlane({0, 0, 0}, 5).GetPlane().normal, glm::vec3(0));
}

TEST(ForwardTargetController, MovesTheTargetByModeAndTurnsTheVehicleInLocalSpace) {
  engine::TestScene scene(R"(
name: Heli
position: [0, 200, 0]
components:
  - DirectionalConstraint:
      minBoundary: {planeNormal: [0, 1, 0], distance: 30}
      maxBoundary: {planeNormal: [0, 1, 0], distance: 450}
      sensorDistance: 50
      maxPitchAngle: 35
)");
  engine::SceneObject& heli = scene["Heli"];
  heli.GetComponent<DirectionalConstraint>()->owner = heli;
  ForwardTargetController target;
  target.SetOwner(&heli);
  target.forwardTargetDistance = 100;
  target.scaleFactor = 10;
  target.forwardTargetInterpolation = 0.5f;
  target.Reset();
  EXPECT_TRUE(target.forwardTargetConstraint);
  const glm::vec3 ahead{0, 200, 100};
  // Reset places the target at once, 100 ahead of the vehicle, with no easing.
  EXPECT_EQ(target._currentForwardTargetPos, ahead);

  for (ForwardTargetModes mode : {ForwardTargetModes::Disabled, ForwardTargetModes::Fixed}) {
    target.forwardTargetMode = mode;
    heli.SetPosition({0, 200, 40});
    EXPECT_EQ(target.GetNewForwardTargetPosition(1, 1), ahead) << "the target stays";
  }
  // The loop ends on Fixed, which moves only the destination: 40 plus 100 ahead. The current
  // target stays behind in both modes.
  EXPECT_EQ(target._forwardTargetDestinationPos, glm::vec3(0, 200, 140)) << "fixed: it follows";

  heli.SetPosition({0, 200, 0});
  target.Reset();
  target.forwardTargetMode = ForwardTargetModes::WorldSpace;
  const glm::vec3 world = target.GetNewForwardTargetPosition(2, -1);
  // The input times the scale factor of 10 asks for 20 across and 10 down, so the destination is
  // (20, 190, 100), and half of the way there is (10, 195, 100).
  EXPECT_EQ(world, glm::vec3(10, 195, 100)) << "x and y halfway, z at once";

  target.Reset();
  target.forwardTargetMode = ForwardTargetModes::LocalSpace;
  // Halfway to 200 up at 100 ahead is 45 degrees, past the limit of 35.
  const glm::vec3 aimed = target.GetNewForwardTargetPosition(0, 20);
  const float pitch = std::asin(heli.forward().y) / kDegrees;
  EXPECT_GT(pitch, 5) << "the vehicle turns towards the target";
  EXPECT_LT(pitch, 44) << "and the constraint pulls the target down";
  // Without the constraint the halfway point would be at exactly 300, so anything lower shows that
  // it took part.
  EXPECT_LT(aimed.y, 300);
}

}  // namespace
}  // namespace game
