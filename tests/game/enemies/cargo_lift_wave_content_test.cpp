// The authored lifters and their formations, sent by a wave after a ship's crates.

#include <gtest/gtest.h>

#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/aircraft/pirate_helicopter.h"
#include "game/enemies/targets/cargo_lift_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/enemies/waves/ai_attack_wave_mixed.h"
#include "game/level/missions/mission_manager.h"
#include "game/world/ships/cargo_ship.h"
#include "wave_scene.h"

namespace game {
namespace {

using engine::SceneObject;

// Sends the authored lifters out in a mixed wave and follows one from its spawn point to the ship
// and home again. WaveScene puts the wave's settings and the level's objects into one scene, each
// test bakes a sea and an air graph, and the wave is initialized before its object is switched on.
// The first test uses a plain ship whose numbers are known, and the second the real ship from its
// template. Both wait for cargoLevel to fall as the sign that a crate has been lifted.
TEST(CargoLiftWave, LiftersFlyToTheShipWinchACrateUpAndCarryItHome) {
  engine::TestScene scene(WaveScene(R"(attackType: CargoLift
cargoLiftObjectivesTargets: [/Ship]
airborneSpawnPoints: [/Spawn]
unitMissionCompletionBehaviour: DeSpawn
spawnTicketAllocation: 1)",
                                    R"(- name: Ship
  position: [0, 0, 1200]
  components:
    - RigidBody: {isKinematic: true}
    - CargoShip: {cargoLevel: 100, capacity: 2, cargoPlacementRaycastMask: 256, cargoObjectPrefabs: [{template: Crate}], loadingSlots: [Slots/S0, Slots/S1]}
    - CargoLiftObjectiveTarget: {completionType: Custom}
  children:
    - {name: Deck, layer: 8, position: [0, 5, 0], scale: [400, 10, 40], components: [BoxCollider]}
    - {name: CargoObjects}
    - {name: Slots, children: [{name: S0, position: [-60, 100, 0], components: [CargoSlot]}, {name: S1, position: [60, 100, 0], components: [CargoSlot]}]}
    - {name: Systems}
- name: Spawn
  position: [0, 120, 0]
)"));
  // Added before Build, since the ship is stocked from this template while the scene is built.
  scene.AddTemplate("Crate", R"(
name: Crate
tag: Cargo
layer: 9
components:
  - RigidBody: {isKinematic: true}
  - BoxCollider: {size: [8, 8, 8], center: [0, 4, 0]}
  - CargoContainer
)");
  scene.Build();
  // Two graphs cover the same area, and the second is raised to the height of the spawn point,
  // 120, so that aircraft have a layer of their own to find a path in.
  engine::NavigationGraphSettings sea, air;
  sea.min = air.min = {-3000, 0, -3000};
  sea.max = air.max = {3000, 0, 3000};
  sea.cellSize = air.cellSize = 10;
  air.height = 120;
  engine::Navigation::Get().Bake({sea, air});
  scene["MissionManager"].GetComponent<MissionManager>()->state = MissionManager::State::InProgress;
  auto* wave = scene["MissionManager/Waves"].GetComponent<AIAttackWaveMixed>();
  wave->InitializeWave();
  scene["MissionManager/Waves"].SetActive(true);
  const CargoShip* ship = scene["Ship"].GetComponent<CargoShip>();

  // Looks through the whole scene on each call. Once the lifter is home the list has to be empty,
  // so a pooled one must not turn up in it.
  auto lifters = [&] {
    std::vector<PirateHelicopter*> found;
    for (SceneObject* root : scene.scene()->roots())
      for (auto* lifter : root->GetComponentsInChildren<PirateHelicopter>())
        found.push_back(lifter);
    return found;
  };
  // Half of a full load of two crates. The level falls once the crate is up, so the lifter can be
  // checked right away with the crate on its cable.
  ASSERT_TRUE(scene.Eventually(60, [&] { return ship->cargoLevel == 50; })) << "a crate was lifted";
  ASSERT_EQ(lifters().size(), 1u);
  PirateHelicopter* lifter = lifters().front();
  EXPECT_TRUE(lifter->carryingCargo);
  ASSERT_TRUE(lifter->cargoGameObject);
  // The deck's top is at 10, so a crate above 100 has clearly left it and been drawn up close to
  // the lifter at 120.
  EXPECT_GT(lifter->cargoGameObject->position().y, 100) << "hanging under the lifter";
  EXPECT_NEAR(lifter->object().position().y, 120, 1) << "it kept its height";

  EXPECT_TRUE(scene.Eventually(60, [&] { return lifters().empty(); }))
      << "home, and back in its pool with its crate";
  // With its one spawn ticket used and the lifter gone, the wave has nothing more to send or wait
  // for.
  EXPECT_TRUE(scene.Eventually(1, [&] { return wave->state == AttackWaveState::Completed; }));
}

// The real ship wraps her deck in trigger zones (collision warnings, the pirates-near sphere); the
// lifter's cable ray must look past them to the crates, or every lift comes home empty.
TEST(CargoLiftWave, LiftersWinchCratesOffTheShippedCargoShip) {
  engine::TestScene scene(WaveScene(R"(attackType: CargoLift
cargoLiftObjectivesTargets: [/CargoShip]
airborneSpawnPoints: [/Spawn]
unitMissionCompletionBehaviour: DeSpawn
spawnTicketAllocation: 1)",
                                    R"(- name: CargoShip
  template: Ships/CargoShip
  position: [0, 0, 1200]
- name: Spawn
  position: [0, 120, 0]
)"));
  // The ship comes with her own cargo settings from the template, so this test adds no crate of
  // its own.
  scene.Build();
  engine::NavigationGraphSettings sea, air;
  sea.min = air.min = {-3000, 0, -3000};
  sea.max = air.max = {3000, 0, 3000};
  sea.cellSize = air.cellSize = 10;
  air.height = 120;
  engine::Navigation::Get().Bake({sea, air});
  scene["MissionManager"].GetComponent<MissionManager>()->state = MissionManager::State::InProgress;
  scene["MissionManager/Waves"].GetComponent<AIAttackWaveMixed>()->InitializeWave();
  scene["MissionManager/Waves"].SetActive(true);
  const CargoShip* ship = scene["CargoShip"].GetComponent<CargoShip>();

  // Any drop will do, as the capacity, and with it the share of one crate, is up to the ship's
  // template.
  ASSERT_TRUE(scene.Eventually(60, [&] { return ship->cargoLevel < 100; })) << "nothing was lifted";
  const auto lifters = scene["LevelObjects"].GetComponentsInChildren<PirateHelicopter>();
  ASSERT_EQ(lifters.size(), 1u);
  EXPECT_TRUE(lifters.front()->carryingCargo);
  ASSERT_TRUE(lifters.front()->cargoGameObject);
  // The tag shows that the cable caught a crate and not some other part of the ship that the ray
  // might have met first.
  EXPECT_TRUE(lifters.front()->cargoGameObject->CompareTag("Cargo"));
}

}  // namespace
}  // namespace game
