// Guarding a convoy: the ace goes for the pirate closest to boarding any of the ships, and keeps
// the one it is chasing unless another comes clearly closer.

#include "tools/playtest/convoy_watch.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"

namespace playtest {
namespace {

using engine::TestScene;

constexpr const char* kConvoy = R"(
- {name: Lead, position: [0, 0, 0]}
- {name: Second, position: [440, 0, 0]}
# Far out on the lead ship's side, but nearer the helicopter's side of the convoy.
- {name: Approaching, position: [-300, 0, 0]}
# Alongside the second ship, about to board her.
- {name: Docked, position: [470, 0, 20]}
- {name: Distant, position: [5000, 0, 0]}
)";

TEST(ConvoyWatch, GoesForThePirateClosestToBoardingAnyShipAndNamesTheShipItIsAfter) {
  TestScene scene(kConvoy);
  const ConvoyThreat threat =
      ClosestToBoarding({&scene["Lead"], &scene["Second"]},
                        {&scene["Approaching"], &scene["Docked"]}, nullptr, 2500, 60);
  EXPECT_EQ(threat.pirate, &scene["Docked"]);
  EXPECT_EQ(threat.ship, &scene["Second"]);
}

TEST(ConvoyWatch, KeepsThePirateChasedUnlessAnotherIsClearlyCloser) {
  TestScene scene(kConvoy);
  const std::vector<const engine::SceneObject*> ships = {&scene["Lead"], &scene["Second"]};
  // 300 against 36 units out: the docked one is far closer, chased or not.
  EXPECT_EQ(ClosestToBoarding(ships, {&scene["Approaching"], &scene["Docked"]},
                              &scene["Approaching"], 2500, 60)
                .pirate,
            &scene["Docked"]);
  // With a margin larger than the gap, the one chased stays the goal.
  EXPECT_EQ(ClosestToBoarding(ships, {&scene["Approaching"], &scene["Docked"]},
                              &scene["Approaching"], 2500, 300)
                .pirate,
            &scene["Approaching"]);
}

TEST(ConvoyWatch, FindsNothingOutOfSightOfEveryShip) {
  TestScene scene(kConvoy);
  const ConvoyThreat threat =
      ClosestToBoarding({&scene["Lead"], &scene["Second"]}, {&scene["Distant"]}, nullptr, 2500, 60);
  EXPECT_EQ(threat.pirate, nullptr);
  EXPECT_EQ(threat.ship, nullptr);
}

}  // namespace
}  // namespace playtest
