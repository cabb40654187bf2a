/*
 * Sends a boat to a buoy 600 units away over a baked navigation graph and checks arrival events,
 * the halt before a wall and movement through a rigid body. Water's constructor builds the scene,
 * bakes the graph and sets the course, so a test only has to change something and let simulated
 * time run.
 */
#include "game/enemies/navigation/custom_path_follower.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A boat on open water and a buoy ahead of it; a wall across the way that the graph ignores, so
// that only the sphere cast ahead can see it.
struct Water {
  explicit Water(const std::string& follower, const std::string& extra = "")
      : scene(R"(
- name: Buoy
  position: [0, 0, 600]
- name: Boat
  components:
    - CustomPathFollower: {target: /Buoy, speed: 60, endReachedDistance: 5, )" +
              follower + R"(}
)" + extra) {
    scene.Build();
    engine::NavigationGraphSettings sea;
    sea.min = {-2000, 0, -2000};
    sea.max = {2000, 0, 2000};
    sea.cellSize = 10;
    engine::Navigation::Get().Bake({sea});
    boat = &scene["Boat"];
    follower_ = boat->GetComponent<CustomPathFollower>();
    // Added before ChangeTarget() so that no arrival goes uncounted. The handler captures this, so
    // a Water must stay where it was constructed.
    follower_->OnHasReachedDestination.Add([this](SceneObject*) { ++arrivals; });
    follower_->ChangeTarget(&scene["Buoy"], 60, 5, true);
  }
  TestScene scene;
  SceneObject* boat = nullptr;
  CustomPathFollower* follower_ = nullptr;
  int arrivals = 0;
};

TEST(CustomPathFollower, ReportsArrivalOnceUnlessToldToKeepFollowing) {
  for (const bool keepFollowing : {false, true}) {
    Water water(std::string("dontStopOnTargetReached: ") + (keepFollowing ? "true" : "false"));
    // 595 units at speed 60 take about 10 seconds, which leaves a margin within the 15.
    ASSERT_TRUE(water.scene.Eventually(15, [&] { return water.arrivals == 1; }));
    EXPECT_EQ(water.follower_->lastTargetReached(), &water.scene["Buoy"]);
    EXPECT_NEAR(glm::distance(water.boat->position(), glm::vec3(0, 0, 600)), 5, 0.5f);

    // The buoy drifts out of reach behind the boat's back, round a corner it cannot see.
    water.scene["Buoy"].SetPosition({300, 0, 300});
    // The buoy is now about 420 units from the boat, some 7 seconds at speed 60, so a boat that
    // still follows has time to arrive again.
    water.scene.RunSeconds(15);
    EXPECT_EQ(water.arrivals, keepFollowing ? 2 : 1) << keepFollowing;
  }
}

TEST(CustomPathFollower, ABlockedWayStopsTheBoatButItStillTurnsToItsCourse) {
  // Mask 256 is 1 << 8, the wall's layer, and the wall's near face at z 90 lies well within the
  // cast of 200.
  Water water("useRaycast: true, rayCastDistance: 200, rayCastMask: 256, rayCastEveryNthFrame: 1",
              R"(
- name: Wall
  position: [0, 0, 100]
  layer: 8
  components: [BoxCollider: {size: [400, 20, 20]}]
)");
  water.boat->SetEulerAngles({0, 30, 0});
  water.scene.RunSeconds(2);
  EXPECT_LT(glm::length(water.boat->position()), 0.01f);
  // The remainder folds an angle such as 359.5 to -0.5, so that small errors on either side of 0
  // pass.
  EXPECT_NEAR(std::remainder(water.boat->eulerAngles().y, 360.0f), 0, 1);
  EXPECT_TRUE(water.follower_->PathBlocked());

  // No new ChangeTarget() follows: the boat has to resume its old course by itself.
  water.scene["Wall"].SetActive(false);
  EXPECT_TRUE(water.scene.Eventually(2, [&] { return water.boat->position().z > 20; }));
}

TEST(CustomPathFollower, PushesADynamicBodyAndComplainsWithoutOne) {
  Water pushed("physicsMove: true", "");
  // The body joins after the course was set. Without gravity, nothing but the follower should move
  // it, and its height stays at 0.
  auto& body = pushed.boat->AddComponent<engine::RigidBody>();
  body.useGravity = false;
  body.drag = 2;
  pushed.scene.RunSeconds(3);
  EXPECT_GT(pushed.boat->position().z, 30);
  EXPECT_NEAR(pushed.boat->position().y, 0, 0.01f);

  engine::ExpectErrorLog("moves by physics without a dynamic rigid body");
  Water stuck("physicsMove: true", "");
  stuck.scene.RunSeconds(1);
  EXPECT_LT(glm::length(stuck.boat->position()), 0.01f);
}

}  // namespace
}  // namespace game
