/*
 * Checks how a ship's speed follows its collision zone: an occupied zone slows it at once, and a
 * cleared one lets it speed up after a cool-down of 5 s. Enter() and Leave() call the zone's
 * trigger handlers, the zone's tick turns them into issued or withdrawn warnings, and the governor
 * changes its state and the ship's speed in response. This is why a tick has to run between moving
 * a body and looking at the governor. The last test looks at the zone alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/testing/test_scene.h"
#include "game/world/navigation/simple_propulsion.h"
#include "game/world/navigation/waypoint_ai.h"
#include "game/world/ships/collision_based_velocity_controller.h"
#include "game/world/ships/collision_warning.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A ship of top speed 10 with its zone, and far off a boat with a body and a buoy without one;
// the tests move them in and out of the zone by hand.
std::string Convoy(const std::string& governor) {
  // The governor text is spliced into the controller's map, for example startState: DefaultSpeed.
  // When it is left out the map ends in a comma, which YAML allows.
  return R"(
- {name: Route, children: [{name: A, position: [0, 0, 100000]}]}
- name: Ship
  components:
    - SimplePropulsion: {maxVelocity: 10, acceleration: 6}
    - WaypointAI: {wayPoints: [/Route/A]}
    - CollisionBasedVelocityController: {collisionWarning: Zone, )" +
         governor + R"(}
  children: [{name: Zone, components: [BoxCollider: {isTrigger: true}, CollisionWarning]}]
- {name: Boat, position: [500, 0, 0], components: [RigidBody: {isKinematic: true}, BoxCollider]}
- {name: Buoy, position: [-500, 0, 0], components: [BoxCollider]}
)";
}

struct Ship {
  explicit Ship(const std::string& governor = "") : scene(Convoy(governor)) {
    scene.Build();
    governor_ = scene["Ship"].GetComponent<CollisionBasedVelocityController>();
    zone = scene["Ship/Zone"].GetComponent<CollisionWarning>();
    propulsion = scene["Ship"].GetComponent<SimplePropulsion>();
    governor_->OnDecreasingSpeed.Add([this] { ++slowDowns; });
    governor_->OnIncreasingSpeed.Add([this] { ++speedUps; });
  }
  void Enter(const char* who) {
    engine::ComponentAccess::TriggerEnter(*zone, *scene[who].GetComponent<engine::BoxCollider>());
  }
  void Leave(const char* who) {
    engine::ComponentAccess::TriggerExit(*zone, *scene[who].GetComponent<engine::BoxCollider>());
  }
  float Speed() const { return propulsion->currentVelocity; }

  TestScene scene;
  CollisionBasedVelocityController* governor_ = nullptr;
  CollisionWarning* zone = nullptr;
  SimplePropulsion* propulsion = nullptr;
  int slowDowns = 0;
  int speedUps = 0;
};

TEST(SpeedGovernorTest, SlowsAtOnceAndSpeedsUpOnlyAfterAClearCoolDown) {
  Ship ship;
  ship.scene.RunSeconds(3);
  EXPECT_EQ(ship.governor_->state, ShipSpeedState::FullSpeed);
  EXPECT_NEAR(ship.Speed(), 10, 0.11);

  ship.Enter("Boat");
  ship.scene.RunTicks(1);  // the zone sees it occupied
  EXPECT_EQ(ship.governor_->state, ShipSpeedState::SlowSpeed);
  EXPECT_EQ(ship.slowDowns, 1);
  ship.scene.RunSeconds(2);
  // Slow is 0.33 of the top speed: 0.33 * 10 = 3.3. The boat still inside causes no second
  // slow-down event.
  EXPECT_FLOAT_EQ(ship.Speed(), 3.3f);
  EXPECT_EQ(ship.slowDowns, 1);

  // Clear at t, occupied again from t + 3 s to t + 6 s: still slow at t + 5 s.
  ship.Leave("Boat");
  ship.scene.RunTicks(1);
  EXPECT_FALSE(ship.zone->warningIssued);
  ship.scene.RunSeconds(3);
  ship.Enter("Boat");
  ship.scene.RunSeconds(3);
  // About 6 s have passed since the zone first cleared, so a cool-down that ran on through the
  // boat's return would have ended by now.
  EXPECT_EQ(ship.governor_->state, ShipSpeedState::SlowSpeed);
  EXPECT_EQ(ship.speedUps, 0);  // the one at the start came before the test listened

  ship.Leave("Boat");
  // 4.9 s and then 0.2 s more put the two checks on either side of the 5 s cool-down, counted
  // afresh from this exit.
  ship.scene.RunSeconds(4.9f);
  EXPECT_EQ(ship.governor_->state, ShipSpeedState::SlowSpeed);
  ship.scene.RunSeconds(0.2f);
  EXPECT_EQ(ship.governor_->state, ShipSpeedState::FullSpeed);
  EXPECT_EQ(ship.speedUps, 1);
}

TEST(SpeedGovernorTest, StartingAtDefaultSpeedHoldsUntilTheFirstClearCoolDown) {
  Ship ship("startState: DefaultSpeed");
  ship.scene.RunSeconds(10);
  // A clear zone is not enough to speed up from here: the cool-down starts when a warning is
  // withdrawn, and none has been issued yet.
  EXPECT_NEAR(ship.Speed(), 6.6f, 0.11);
  ship.Enter("Boat");
  ship.scene.RunTicks(1);
  EXPECT_EQ(ship.slowDowns, 0);  // not slowed further
  ship.Leave("Boat");
  ship.scene.RunSeconds(5.5f);
  EXPECT_EQ(ship.governor_->state, ShipSpeedState::FullSpeed);
}

TEST(SpeedGovernorTest, ASwitchedOffGovernorLeavesTheShipAtDefaultSpeed) {
  Ship ship;
  ship.scene.RunSeconds(1);
  ship.Enter("Boat");
  ship.scene.RunTicks(1);
  ship.Leave("Boat");
  ship.scene.RunTicks(1);
  ship.governor_->SetEnabled(false);  // while its cool-down runs
  ship.scene.RunSeconds(8);
  // The 8 s outlast the 5 s cool-down, so the missing speed-up shows that switching off cancelled
  // it. Default speed is 0.66 * 10 = 6.6.
  EXPECT_NEAR(ship.Speed(), 6.6f, 0.11);
  EXPECT_EQ(ship.speedUps, 0);
  ship.Enter("Boat");
  ship.scene.RunSeconds(2);
  EXPECT_NEAR(ship.Speed(), 6.6f, 0.11);
}

TEST(CollisionWarningTest, DropsWhatLeavesOrGoesInactiveAndWithdrawsWhenClearOrOff) {
  Ship ship;
  int issued = 0, withdrawn = 0;
  ship.zone->OnCollisionWarningIssued.Add([&] { ++issued; });
  ship.zone->OnCollisionWarningWithdrawn.Add([&] { ++withdrawn; });

  ship.Enter("Buoy");  // no body: ignored, coming and going
  ship.Leave("Buoy");
  ship.Enter("Boat");
  ship.Enter("Boat");  // a second collider of the same body
  EXPECT_EQ(ship.zone->objectsWithinCollisionZone.size(), 1u);
  ship.scene.RunTicks(1);
  EXPECT_EQ(issued, 1);

  ship.scene["Boat"].SetActive(false);
  // Going inactive takes two ticks to clear: the first drops the boat from the list, the second
  // finds the list empty and withdraws the warning.
  ship.scene.RunTicks(1);
  EXPECT_TRUE(ship.zone->objectsWithinCollisionZone.empty());
  EXPECT_EQ(withdrawn, 0);
  ship.scene.RunTicks(1);
  EXPECT_EQ(withdrawn, 1);

  ship.scene["Boat"].SetActive(true);
  ship.Enter("Boat");
  ship.scene.RunTicks(1);
  ship.scene["Ship/Zone"].SetActive(false);
  // Switching the zone off withdraws the warning at once, without a tick, although the boat is
  // still inside.
  EXPECT_FALSE(ship.zone->warningIssued);
  EXPECT_EQ(withdrawn, 2);
}

}  // namespace
}  // namespace game
