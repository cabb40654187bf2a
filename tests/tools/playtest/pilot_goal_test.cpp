// What the ace makes of the things floating over the water: the nearest credit or weapon crate
// close enough to the ship, and nothing once they are taken or too far.

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot_goal.h"
#include "tools/playtest/virtual_devices.h"

namespace playtest {
namespace {

TEST(PilotGoal, GathersTheNearestPickUpNearTheShipAndOnlyThose) {
  engine::TestScene scene(R"(
- {name: Ship, tag: CargoShip}
- {name: Pirate, position: [0, 0, 50],
   components: [GamePlayStatsScript: {type: Enemy}]}
- {name: FarCredit, template: Pickups/Credit, position: [0, 45, 1200]}
- {name: Crate, template: Pickups/WeaponUpgrade, position: [0, 55, 400]}
- {name: NearCredit, template: Pickups/Credit, position: [300, 45, 0]}
)");
  scene.Build();
  VirtualDevices hands;
  Cockpit cockpit(scene.world(), hands, 1);
  constexpr float kRange = 900;
  const engine::SceneObject& ship = scene["Ship"];

  EXPECT_EQ(PilotGoal::NearestPickup(cockpit, ship, kRange), &scene["NearCredit"]);
  scene["NearCredit"].SetActive(false);
  EXPECT_EQ(PilotGoal::NearestPickup(cockpit, ship, kRange), &scene["Crate"])
      << "a weapon crate is gathered as a credit is";
  scene["Crate"].SetActive(false);
  EXPECT_EQ(PilotGoal::NearestPickup(cockpit, ship, kRange), nullptr)
      << "a pirate is no pick-up, and the last credit floats too far from the ship";
}

}  // namespace
}  // namespace playtest
