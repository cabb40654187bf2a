/*
 * Runs the authored Ships/CargoShip template inside a small convoy, to check that the parts wired
 * up in the template work together. The tests follow one chain: the ship sails with its crates, a
 * failed stop-boarding objective marks it as boarded, and that state starts the life boat's count
 * down. The last test enters the chain one step earlier, by completing the boarding target itself.
 * Each test builds its own scene, so state left on one ship does not reach the next.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/enemies/targets/cargo_lift_objective_target.h"
#include "game/objectives/kinds/stop_boarding_objective_target.h"
#include "game/world/cargo/cargo_container.h"
#include "game/world/navigation/waypoint_ai.h"
#include "game/world/ships/cargo_ship.h"
#include "game/world/ships/cargo_ship_life_boat_launcher.h"
#include "game/world/ships/collision_based_velocity_controller.h"
#include "game/world/ships/enemy_near_warning.h"
#include "game/world/ships/waypoint_ai_path_scanner.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// The authored ship in a convoy, with a route north and the level's object tree.
constexpr const char* kConvoy = R"(
- {name: LevelSystems, components: [LevelSystems]}
- {name: LevelObjects, components: [LevelObjectsHierarchy]}
- {name: Route, children: [{name: A, position: [0, 0, 0]}, {name: B, position: [0, 0, 3000]}]}
- name: Convoy
  children:
    - name: Ship
      template: Ships/CargoShip
      overrides: {WaypointAI: {wayPoints: [/Route/A, /Route/B]}}
)";

TEST(CargoShipTemplateTest, SailsWithTenCratesOnDeckAndItsSystemsInPlace) {
  TestScene scene(kConvoy);
  scene.Build();
  CargoShip& ship = *scene["Convoy/Ship"].GetComponent<CargoShip>();
  ASSERT_EQ(ship.m_cargoObjects.size(), 10u);
  for (const auto& crate : ship.m_cargoObjects) {
    // The height is checked again after the voyage, so the same tolerance covers loading and
    // riding along.
    EXPECT_NEAR(crate->position().y, 16, 0.5f) << crate->name();  // on the deck
    EXPECT_EQ(crate->GetComponent<CargoContainer>()->state, CargoContainer::State::InTransit);
  }
  ASSERT_TRUE(ship.radar);
  ship.SetRadarActiveState(false);
  EXPECT_FALSE(ship.radar->enabled());
  ship.SetRadarActiveState(true);
  EXPECT_TRUE(ship.radar->enabled());
  EXPECT_TRUE(ship.m_enemyNearWarning);
  EXPECT_TRUE(scene["Convoy/Ship"].GetComponent<CollisionBasedVelocityController>()->enabled());

  auto& route = *scene["Convoy/Ship"].GetComponent<WaypointAI>();
  // Limits and throttle are set before Initialize and Enroute start the ship along the route.
  route.SetMaximumVelocity(25);
  route.SetAcceleration(2);
  route.SetThrottleLevel(1);
  route.Initialize();
  route.Enroute();
  scene.RunSeconds(20);
  // A steady gain of 2 per second would reach 25 after 12.5 seconds and cover about 344 units in
  // 20 seconds. The bound of 100 leaves wide room for a slower start.
  EXPECT_GT(scene["Convoy/Ship"].position().z, 100);
  for (const auto& crate : ship.m_cargoObjects)
    EXPECT_NEAR(crate->position().y, 16, 0.5f) << "crates ride along";

  SceneObject* crate = ship.UnloadCargoObjectFromSlot(scene["Convoy/Ship/LoadingSlots/S0"]);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->parent(), &scene["LevelObjects"]);
  // Nine of the ten crates are left, which makes 90.
  EXPECT_FLOAT_EQ(ship.cargoLevel, 90);
}

TEST(CargoShipTemplateTest, OnceBoardedItsCrewLeavesInTheLifeBoatAfterTheCountDown) {
  TestScene scene(kConvoy);
  scene.Build();
  CargoShip& ship = *scene["Convoy/Ship"].GetComponent<CargoShip>();
  ASSERT_TRUE(ship._stopBoardingObjectiveTarget);
  const glm::vec3 moored = scene["Convoy/Ship/LifeBoat"].position();
  // This second passes before the boarding and must not count towards the launch.
  scene.RunSeconds(1);
  EXPECT_FALSE(ship.boardedByPirates());

  // Writing the state is enough: boardedByPirates() answers from the objective at once, with no
  // tick between.
  ship._stopBoardingObjectiveTarget->objectiveTargetState = ObjectiveState::Failed;
  EXPECT_TRUE(ship.boardedByPirates());
  // The two runs bracket the launch. At 2.9 seconds after the boarding the boat has not moved, and
  // at 3.1 seconds it has been launched.
  scene.RunSeconds(2.9f);
  EXPECT_EQ(scene["Convoy/Ship/LifeBoat"].position(), moored);
  scene.RunSeconds(0.2f);
  EXPECT_TRUE(scene["Convoy/Ship/LifeBoatLauncher"]
                  .GetComponent<CargoShipLifeBoatLauncher>()
                  ->lifeBoatLaunched);
  scene.RunSeconds(8);
  // The distance is measured from the mooring place saved at the start. The ship was given no
  // speed here, so the boat's own path has to account for it.
  EXPECT_GT(glm::distance(scene["Convoy/Ship/LifeBoat"].position(), moored), 50);
  EXPECT_NEAR(scene["Convoy/Ship/LifeBoat"].position().y, 0, 0.5f);  // on the water
}

TEST(CargoShipTemplateTest, PiratesWhoFinishBoardingHerTakeHerAndShowTheirFlare) {
  TestScene scene(kConvoy);
  scene.Build();
  SceneObject& root = scene["Convoy/Ship"];
  CargoShip& ship = *root.GetComponent<CargoShip>();
  auto* boarding = root.GetComponent<BoardingObjectiveTarget>();
  ASSERT_NE(boarding, nullptr) << "the waves look for the ship's targets on the ship itself";
  auto* lift = root.GetComponent<CargoLiftObjectiveTarget>();
  ASSERT_NE(lift, nullptr);
  EXPECT_EQ(boarding->slots.size(), 4u);
  // The lift target's slots must match the ship's list after loading, when slots without a crate
  // have been taken out of it.
  EXPECT_EQ(lift->slots.size(), ship.loadingSlots.size()) << "lifters dock at the filled slots";
  ASSERT_TRUE(ship.m_enemyNearWarning);
  EXPECT_EQ(ship.m_enemyNearWarning->boardingObjectiveTarget.TryGet(), boarding);
  EXPECT_EQ(ship.m_enemyNearWarning->cargoLiftObjectiveTarget.TryGet(), lift);
  ASSERT_TRUE(ship._stopBoardingObjectiveTarget);
  EXPECT_EQ(ship._stopBoardingObjectiveTarget->aiBoardingObjectiveTarget.TryGet(), boarding);
  // The boarders are checked as hidden first, so that the last line proves the boarding revealed
  // them.
  EXPECT_FALSE(scene["Convoy/Ship/Boarders"].activeSelf());

  // InProgress names who is boarding before Completed ends it. The results are read without
  // running a tick, so the change must pass from the boarding target to the stop-boarding target
  // within the call.
  boarding->InProgress(&scene["Convoy"]);
  boarding->Completed();

  EXPECT_EQ(ship._stopBoardingObjectiveTarget->objectiveTargetState, ObjectiveState::Failed);
  EXPECT_TRUE(ship.boardedByPirates());
  EXPECT_TRUE(scene["Convoy/Ship/Boarders"].activeSelf());
}

}  // namespace
}  // namespace game
