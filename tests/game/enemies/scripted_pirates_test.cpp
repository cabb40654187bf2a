/*
 * Flies a pirate helicopter and a boarding crew out to a cargo ship and home again, and checks
 * their states, speeds and cargo on the way. Sortie builds the scene and looks up the components,
 * so its pointers are good only as long as its scene. A test gives the unit a target and a final
 * destination, starts the mission, and then steps the scene until the awaited state or the
 * completion event comes. The waits follow one another, so each one starts at the moment the last
 * was met.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_scene.h"
#include "game/enemies/aircraft/pirate_helicopter.h"
#include "game/enemies/aircraft/pirate_helicopter_ai.h"
#include "game/enemies/boats/boarding_crew_ai.h"
#include "game/world/ships/cargo_ship.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A ship 400 ahead with `crates` crates in its two loading slots, and a helicopter and a boarding
// crew at home.
struct Sortie {
  // The number goes in as cargoLevel, which counts in hundredths of a full load: at capacity 2,
  // 100 is a full ship and one crate taken leaves 50. With 0 there is nothing to take.
  explicit Sortie(int crates)
      : scene(
            R"(
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Ship
  position: [0, 0, 400]
  components:
    - RigidBody: {isKinematic: true}
    - CargoShip: {cargoLevel: )" +
            std::to_string(crates) +
            R"(, capacity: 2, boardingTime: 2, cargoPlacementRaycastMask: 256, cargoObjectPrefabs: [{template: Crate}], loadingSlots: [Slots/S0, Slots/S1]}
  children:
    - {name: Deck, layer: 8, position: [0, 5, 0], scale: [400, 10, 40], components: [BoxCollider]}
    - {name: CargoObjects}
    - {name: Slots, children: [{name: S0, position: [0, 100, 0], components: [CargoSlot]}, {name: S1, position: [60, 100, 0], components: [CargoSlot]}]}
    - {name: Systems}
- name: Home
  position: [0, 100, 0]
- name: Lifter
  position: [0, 100, 0]
  components:
    - PirateHelicopter: {healthPoints: 10, cargoClamp: Clamp, clampPivot: Pivot}
    - PirateHelicopterAI: {unloadedSpeed: 40, loadedSpeed: 20, loadingAltitude: 20, loadingTime: 1, stoppingDistance: 10}
  children: [{name: Pivot}, {name: Clamp}]
- name: Crew
  components:
    - BoardingCrew: {}
    - BoardingCrewAI: {unloadedSpeed: 40, loadedSpeed: 20}
)") {
    // The ship's cargoObjectPrefabs name this template, so it is added before the scene is built.
    scene.AddTemplate("Crate", R"(
name: Crate
components:
  - RigidBody: {isKinematic: true}
  - CargoContainer
)");
    scene.Build();
    ship = scene["Ship"].GetComponent<CargoShip>();
    ai = scene["Lifter"].GetComponent<PirateHelicopterAI>();
    heli = scene["Lifter"].GetComponent<PirateHelicopter>();
    // The handler keeps `this`, so a Sortie has to stay where it was built: a copy's count would
    // never move.
    ai->OnMissionCompleted.Add([this](PirateHelicopterAI*) { ++completions; });
  }
  void SendLifter() {
    ai->SetTarget(&scene["Ship"]);
    ai->SetFinalDestination(&scene["Home"]);
    ai->StartNewMission();
  }
  TestScene scene;
  CargoShip* ship = nullptr;
  PirateHelicopterAI* ai = nullptr;
  PirateHelicopter* heli = nullptr;
  int completions = 0;
};

TEST(PirateHelicopterAI, TakesOneCrateAndFliesItHomeAtItsLoadedSpeed) {
  Sortie run(100);
  run.SendLifter();
  // The ship is 400 away and the empty helicopter flies at 40, so the trip takes about 10 of the
  // 15 seconds allowed.
  ASSERT_TRUE(
      run.scene.Eventually(15, [&] { return run.ai->state == PirateHelicopterAIState::Loading; }));
  EXPECT_NE(run.ai->loadingSlot(), nullptr);
  ASSERT_TRUE(
      run.scene.Eventually(2, [&] { return run.ai->state == PirateHelicopterAIState::Outbound; }));
  EXPECT_TRUE(run.heli->carryingCargo);
  EXPECT_TRUE(run.heli->cargoGameObject) << "the crate hangs under it";
  EXPECT_FLOAT_EQ(run.ship->cargoLevel, 50);
  const glm::vec3 before = run.scene["Lifter"].position();
  run.scene.RunSeconds(1);
  // One second at the loaded speed of 20 covers 20. The unloaded speed of 40 would fall far
  // outside the tolerance of 1.
  EXPECT_NEAR(glm::distance(run.scene["Lifter"].position(), before), 20, 1);

  ASSERT_TRUE(run.scene.Eventually(30, [&] { return run.completions > 0; }));
  EXPECT_FALSE(run.heli->carryingCargo) << "the crate stays at home";
}

TEST(PirateHelicopterAI, WithoutCargoOnBoardItFliesHomeEmptyAndStillCompletes) {
  Sortie run(0);
  run.SendLifter();
  ASSERT_TRUE(run.scene.Eventually(30, [&] { return run.completions > 0; }));
  EXPECT_FALSE(run.heli->carryingCargo);
  EXPECT_LT(glm::distance(run.scene["Lifter"].position(), run.scene["Home"].position()), 2);
}

TEST(BoardingCrewAI, BoardsForTheShipsBoardingTimeAndGoesHomeSlower) {
  Sortie run(0);
  auto* crew = run.scene["Crew"].GetComponent<BoardingCrewAI>();
  int completions = 0;
  // A count of its own, since Sortie's completions listens to the helicopter, which is never sent
  // here.
  crew->OnMissionCompleted.Add([&](BoardingCrewAI*) { ++completions; });
  crew->SetTarget(&run.scene["Ship"]);
  crew->SetFinalDestination(&run.scene["Home"]);
  crew->StartNewMission();
  ASSERT_TRUE(
      run.scene.Eventually(12, [&] { return crew->state == BoardingCrewAIState::Boarding; }));
  // The ship's boardingTime is 2: still boarding through 1.9 seconds and outbound within the next
  // 0.3 puts the change between 1.9 and 2.2.
  EXPECT_TRUE(
      run.scene.Throughout(1.9f, [&] { return crew->state == BoardingCrewAIState::Boarding; }));
  ASSERT_TRUE(
      run.scene.Eventually(0.3f, [&] { return crew->state == BoardingCrewAIState::Outbound; }));
  const glm::vec3 before = run.scene["Crew"].position();
  run.scene.RunSeconds(1);
  EXPECT_NEAR(glm::distance(run.scene["Crew"].position(), before), 20, 0.5f);
  EXPECT_TRUE(run.scene.Eventually(30, [&] { return completions > 0; }));
}

}  // namespace
}  // namespace game
