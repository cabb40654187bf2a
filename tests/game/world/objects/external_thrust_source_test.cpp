/*
 * Checks how a wind pushes the player's helicopter: the force grows while the helicopter is
 * inside, fades after it leaves, and in the distance mode depends on how near the centre it is.
 * The Flight fixture wires up player, vehicle and source, and Touch reports entering and leaving
 * directly to the source. Force values change only as frames run, so each check follows a counted
 * number of ticks.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/testing/test_scene.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/player_script.h"
#include "game/progress/player_manager.h"
#include "game/world/external_thrust_source.h"

namespace game {
namespace {

using engine::TestScene;

// The player's helicopter flying north far from a northward wind, and a gull that is not the
// player; the tests move them in and out of the wind by hand.
std::string Wind(const std::string& fields) {
  // The text in fields joins the source's own map, after the shared direction and multiplier, so a
  // test chooses its mode and timing there.
  return R"(
- {name: Players, components: [PlayerManager]}
- {name: Player, components: [PlayerScript]}
- name: Heli
  tag: PlayerVehicle
  position: [0, 0, -500]
  components: [RigidBody: {useGravity: false}, BoxCollider,
               PlayerForwardFollowScript: {enabled: false}]
- {name: Gull, position: [0, 0, 500], components: [RigidBody: {useGravity: false}, BoxCollider]}
- {name: Buoy, position: [500, 0, 0], components: [BoxCollider]}
- name: Wind
  components: [BoxCollider: {isTrigger: true, size: [1, 1, 1]},
               ExternalThrustSource: {forceDirection: [0, 0, 1], thrustMultiplier: 1, )" +
         fields + "}]\n";
}

struct Flight {
  explicit Flight(const std::string& fields) : scene(Wind(fields)) {
    scene.Build();
    auto& player = *scene["Player"].GetComponent<PlayerScript>();
    // Player and vehicle are linked by hand, and only after Build(), because the links point at
    // objects in the built scene.
    player.currentVehicle = &scene["Heli"];
    PlayerManager::instance->currentPlayer = &player;
    controller = scene["Heli"].GetComponent<PlayerForwardFollowScript>();
    controller->engineThrust = 1;
    // So slow that the helicopter stays practically where a test puts it, while still having a
    // northward direction of flight.
    scene["Heli"].GetComponent<engine::RigidBody>()->SetVelocity({0, 0, 0.001f});
    source = scene["Wind"].GetComponent<ExternalThrustSource>();
  }
  // The named object must have a BoxCollider, because the lookup is dereferenced unchecked.
  void Touch(bool enter, const char* who) {
    auto& collider = *scene[who].GetComponent<engine::BoxCollider>();
    if (enter)
      engine::ComponentAccess::TriggerEnter(*source, collider);
    else
      engine::ComponentAccess::TriggerExit(*source, collider);
  }
  TestScene scene;
  PlayerForwardFollowScript* controller = nullptr;
  ExternalThrustSource* source = nullptr;
};

TEST(ExternalThrustSourceTest, GrowsInAlongTheWindFadesOutAfterThePlayerLeaves) {
  Flight flight("lerpDuration: 0.16666667");  // a tenth of the way each frame
  flight.Touch(true, "Buoy");                 // no body: nothing
  EXPECT_FALSE(flight.source->affectingPlayer());
  flight.Touch(true, "Heli");
  ASSERT_TRUE(flight.source->affectingPlayer());
  // Each frame covers a tenth of what is missing to 1: 0.1, then 0.1 + 0.09 = 0.19, then 0.19 +
  // 0.081 = 0.271.
  for (float expected : {0.1f, 0.19f, 0.271f}) {
    flight.scene.RunTicks(1);
    EXPECT_NEAR(flight.source->forceAmount(), expected, 1e-4);
  }
  EXPECT_NEAR(flight.source->force, 0.271f, 1e-4);

  flight.Touch(false, "Gull");  // someone else leaving changes nothing
  // One more frame of growth gives about 0.344. Had the gull's exit started the fade, the value
  // would have dropped below 0.271.
  flight.scene.RunTicks(1);
  EXPECT_GT(flight.source->forceAmount(), 0.3f);
  flight.Touch(false, "Heli");
  // The source keeps hold of the player until the fade is over, so this waits instead of checking
  // at once. The force must then be exactly 0, not merely small.
  ASSERT_TRUE(flight.scene.Eventually(2, [&] { return !flight.source->affectingPlayer(); }));
  EXPECT_EQ(flight.source->force, 0);
}

TEST(ExternalThrustSourceTest, NearTheCentreThePullIsStrongButFinite) {
  Flight flight("mode: DistanceToCenter, radius: 10");
  flight.scene["Heli"].SetPosition({0, 0, std::sqrt(50.0f)});  // half the squared radius
  flight.Touch(true, "Heli");
  flight.scene.RunTicks(1);
  // Radius squared over distance squared, less one, gives 100 / 50 - 1 = 1, and it is there in
  // full after a single frame.
  EXPECT_NEAR(flight.source->forceAmount(), 1, 1e-3);
  flight.scene["Heli"].SetPosition({0, 0, 0});
  flight.scene.RunTicks(1);
  // At the centre the distance is 0 and a plain division would have no finite result. 99 is what
  // the same sum gives for a squared distance of 1: 100 / 1 - 1.
  EXPECT_NEAR(flight.source->forceAmount(), 99, 1e-3);
  flight.Touch(false, "Heli");
  flight.scene.RunTicks(1);
  EXPECT_FALSE(flight.source->affectingPlayer());
}

}  // namespace
}  // namespace game
