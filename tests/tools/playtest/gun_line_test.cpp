// The ace fights guns that stand still from beyond their reach: it sees which guns still fire,
// knows when it has strayed into one's reach, and picks a hold point out of every gun's reach.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/gun_line.h"
#include "tools/playtest/virtual_devices.h"

namespace playtest {
namespace {

// Two guns 600 apart on an east-west line, one hidden behind its boat's armour, a gunboat that
// moves, and a gun that outranges the lock.
constexpr const char* kBay = R"(
roots:
  - {name: West, tag: Enemy, position: [0, 10, 0],
     components: [EnemyTurretScript: {maximumFiringRange: 500}, TargetingProperties: {targetIsActive: true}]}
  - {name: East, tag: Enemy, position: [600, 10, 0],
     components: [EnemyTurretScript: {maximumFiringRange: 500}, TargetingProperties: {targetIsActive: true}]}
  - {name: Shielded, tag: Enemy, position: [0, 10, 3000],
     components: [EnemyTurretScript: {maximumFiringRange: 500}, TargetingProperties: {targetIsActive: false}]}
  - {name: Boat, tag: Enemy, position: [0, 0, -3000],
     components: [TargetingProperties: {targetIsActive: true}]}
  - {name: Battery, tag: Enemy, position: [5000, 10, 0],
     components: [EnemyTurretScript: {maximumFiringRange: 700}, TargetingProperties: {targetIsActive: true}]}
)";

class GunLineTest : public ::testing::Test {
 protected:
  engine::TestScene scene{kBay};
  VirtualDevices hands;
  Cockpit cockpit{scene.world(), hands, 1};
};

TEST_F(GunLineTest, SeesOnlyTheGunsThatStillFire) {
  const GunLine guns = GunLine::Read(cockpit);
  EXPECT_EQ(guns.Threatening({0, 60, 200}), &scene["West"]);
  EXPECT_EQ(guns.Threatening({0, 60, 3100}), nullptr) << "a gun behind armour fires at nothing";
  EXPECT_EQ(guns.Threatening({0, 60, -3000}), nullptr) << "a boat is hunted, not outranged";

  scene["West"].SetActive(false);
  EXPECT_EQ(GunLine::Read(cockpit).Threatening({0, 60, 200}), nullptr);
}

TEST_F(GunLineTest, TellsTheGunWhoseReachThePointIsDeepestIn) {
  const GunLine guns = GunLine::Read(cockpit);
  EXPECT_EQ(guns.Threatening({250, 10, 0}), &scene["West"]);
  EXPECT_EQ(guns.Threatening({350, 10, 0}), &scene["East"]);
  // The margin round the reach counts as inside; beyond it nothing threatens.
  EXPECT_EQ(guns.Threatening({-510, 10, 0}), &scene["West"]);
  EXPECT_EQ(guns.Threatening({-540, 10, 0}), nullptr);
}

TEST_F(GunLineTest, HoldsBetweenTheEdgeOfTheGunsReachAndThatOfTheLock) {
  const GunLine guns = GunLine::Read(cockpit);
  EXPECT_TRUE(guns.CanBeOutranged(scene["West"]));
  EXPECT_FALSE(guns.CanBeOutranged(scene["Battery"])) << "it reaches further than the lock";
  EXPECT_FLOAT_EQ(guns.HoldRange(scene["West"]), (500 + GunLine::kLockRange) / 2);

  // South of the western gun the way is clear: the hold point lies on that bearing, above it.
  const glm::vec3 hold = guns.HoldPoint(scene["West"], {0, 60, -900}, 40);
  EXPECT_NEAR(hold.x, 0, 0.01f);
  EXPECT_NEAR(hold.z, -guns.HoldRange(scene["West"]), 0.01f);
  EXPECT_FLOAT_EQ(hold.y, 50);
}

TEST_F(GunLineTest, SwingsRoundAGunToABearingOutOfEveryOtherGunsReach) {
  const GunLine guns = GunLine::Read(cockpit);
  // Straight east of the western gun lies the eastern one: the nearest clear bearing is taken.
  const glm::vec3 from{900, 60, 100};
  const glm::vec3 hold = guns.HoldPoint(scene["West"], from, 40);
  const glm::vec2 flat(hold.x, hold.z);
  EXPECT_NEAR(glm::length(flat), guns.HoldRange(scene["West"]), 0.1f);
  EXPECT_EQ(guns.Threatening({hold.x, 10, hold.z}, 0), nullptr)
      << "the hold point is out of every gun's reach";
  EXPECT_GT(glm::distance(flat, glm::vec2(600, 0)), 500 + GunLine::kMargin);
  EXPECT_GT(hold.z, 0) << "it swings round on the side the helicopter is on";
}

TEST_F(GunLineTest, FindsTheNearestGunWhoseReachTheWayCrosses) {
  const GunLine guns = GunLine::Read(cockpit);
  // Across the line of both guns, south to north: the western gun's reach is crossed.
  EXPECT_EQ(guns.Blocking({100, 60, -900}, {100, 60, 900}), &scene["West"]);
  // From the east along the line: both are crossed, the eastern one first.
  EXPECT_EQ(guns.Blocking({1500, 60, 0}, {-1500, 60, 0}), &scene["East"]);
  // Well south of both, and a way that ends short of the reach.
  EXPECT_EQ(guns.Blocking({-1500, 60, -800}, {1500, 60, -800}), nullptr);
  EXPECT_EQ(guns.Blocking({0, 60, -1500}, {0, 60, -800}), nullptr);
  // A gun that outranges the lock is no gun to fight first.
  EXPECT_EQ(guns.Blocking({5000, 60, -1500}, {5000, 60, 1500}), nullptr);
}

}  // namespace
}  // namespace playtest
