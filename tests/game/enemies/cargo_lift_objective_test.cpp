/*
 * Takes one lifter through its job at a cargo ship: get a loading slot, hover over it, lower the
 * winch, lift the crate and report back. Deck joins four parts whose books must agree, the ship's
 * cargoLevel, the target's free slots, the task's state and what the helicopter holds. Lift starts
 * the job, and the tests then interrupt it at different points. A finished lift takes the crate
 * off the ship and its slot out of use, while one that fails or is cut short leaves the crate on
 * deck and the slot free for the next lifter.
 */
#include "game/enemies/aircraft/cargo_lift_objective.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/test_scene.h"
#include "game/enemies/aircraft/pirate_helicopter.h"
#include "game/enemies/targets/cargo_lift_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/world/cargo/cargo_slot.h"
#include "game/world/ships/cargo_ship.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A ship with two crates on a deck at height 10, their loading slots 90 above, and a lifter
// whose test mover arrives at once wherever it is sent.
struct Deck {
  // cargoLevel is written into the scene text, as the ship needs it when she is built and stocks
  // her deck. The mask 256 is bit 8, the layer of the deck, while the winch's 512 is bit 9, the
  // layer of the crates.
  explicit Deck(float cargoLevel = 100)
      : scene(
            R"(
- name: MissionManager
  components: [MissionManager: {}]
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Ship
  components:
    - RigidBody: {isKinematic: true}
    - CargoShip: {cargoLevel: )" +
            std::to_string(cargoLevel) +
            R"(, capacity: 2, cargoPlacementRaycastMask: 256, cargoObjectPrefabs: [{template: Crate}], loadingSlots: [Slots/S0, Slots/S1]}
    - CargoLiftObjectiveTarget: {completionType: Custom}
  children:
    - {name: Deck, layer: 8, position: [0, 5, 0], scale: [400, 10, 40], components: [BoxCollider]}
    - {name: CargoObjects}
    - {name: Slots, children: [{name: S0, position: [0, 100, 0], components: [CargoSlot]}, {name: S1, position: [60, 100, 0], components: [CargoSlot]}]}
    - {name: Systems}
- name: Base
- name: Lifter
  position: [-300, 100, 0]
  components:
    - RigidBody: {isKinematic: true, useGravity: false}
    - PirateHelicopter: {healthPoints: 10, winchedUpCableLength: 1, rayCastLayerMaskToWinchPosition: 512, cargoClamp: Clamp, clampPivot: Pivot}
    - CargoLiftObjective: {objectiveType: CargoLift}
    - JumpingMover: {}
    - AIUnit: {finalDestination: /Base, speed: 90}
  children:
    - {name: Pivot, position: [0, -2, 0]}
    - {name: Clamp}
)") {
    // The ship's cargoObjectPrefabs name this template, so it has to be known before Build. Its
    // collider is centred 3 above its origin, which puts the crate's position at its underside.
    scene.AddTemplate("Crate", R"(
name: Crate
tag: Cargo
layer: 9
components:
  - RigidBody: {isKinematic: true}
  - BoxCollider: {size: [6, 6, 6], center: [0, 3, 0]}
  - CargoContainer
  - ParentGameObject: {parentingMode: External, parentName: LevelObjects}
)");
    scene.Build();
    scene["MissionManager"].GetComponent<MissionManager>()->state =
        MissionManager::State::InProgress;
    ship = scene["Ship"].GetComponent<CargoShip>();
    target = scene["Ship"].GetComponent<CargoLiftObjectiveTarget>();
    task = scene["Lifter"].GetComponent<CargoLiftObjective>();
    heli = scene["Lifter"].GetComponent<PirateHelicopter>();
  }
  // Leaves the task started but not yet ticked, so a test can still change the ship before the
  // lifter first acts.
  void Lift() {
    task->aiObjectiveTarget = target;
    target->AssignTargetToObjective(task);
    task->Initialize();
    task->Execute();
  }
  TestScene scene;
  CargoShip* ship = nullptr;
  CargoLiftObjectiveTarget* target = nullptr;
  CargoLiftObjective* task = nullptr;
  PirateHelicopter* heli = nullptr;
};

TEST(CargoLiftObjective, HoversOverASlotWinchesTheCrateUpAndTakesTheSlotOutOfUse) {
  Deck deck;
  ASSERT_EQ(deck.target->slots.size(), 2u) << "the ship's loading slots";
  deck.Lift();
  ASSERT_TRUE(deck.scene.Eventually(
      1, [&] { return deck.task->unitObjectiveState == ObjectiveState::InProgress; }));
  SceneObject* slot = deck.task->slot();
  ASSERT_NE(slot, nullptr);
  // The crate is noted before the lift so that the test can show later that this very crate was
  // taken, and not the one from the other slot.
  SceneObject* crate = slot->GetComponent<CargoSlot>()->cargoObject.TryGet();
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(deck.target->objectiveTargetState, ObjectiveState::InProgress);

  ASSERT_TRUE(deck.scene.Eventually(
      20, [&] { return deck.task->unitObjectiveState == ObjectiveState::Completed; }));
  EXPECT_TRUE(deck.heli->carryingCargo);
  EXPECT_EQ(deck.heli->cargoGameObject.TryGet(), crate);
  EXPECT_EQ(deck.target->stats.numberOfPursuersThatCompletedTheirMission, 1);
  // One crate of a capacity of 2 is half the load, so the level drops from 100 to 50.
  EXPECT_FLOAT_EQ(deck.ship->cargoLevel, 50);
  EXPECT_FALSE(slot->activeSelf()) << "an emptied slot is never offered again";
  const auto& free = deck.target->unusedSlots();
  EXPECT_TRUE(std::none_of(free.begin(), free.end(), [&](auto& s) { return s.Peek() == slot; }));
  // The target gives up its InProgress state a little after the task completes. With half the
  // cargo left it goes back to NotStarted, ready for another lifter.
  deck.scene.RunTicks(2);
  EXPECT_EQ(deck.target->objectiveTargetState, ObjectiveState::NotStarted)
      << "cargo is left: the work stops but is not won";
}

TEST(CargoLiftObjective, AWinchThatFindsNoCrateLeavesItAboardCountedAndItsSlotFree) {
  Deck deck;
  deck.heli->rayCastLayerMaskToWinchPosition = 0;  // the ray meets nothing
  deck.Lift();
  ASSERT_TRUE(deck.scene.Eventually(
      1, [&] { return deck.task->unitObjectiveState == ObjectiveState::InProgress; }));
  SceneObject* slot = deck.task->slot();
  ASSERT_NE(slot, nullptr);
  engine::Ref<SceneObject> crate(slot->GetComponent<CargoSlot>()->cargoObject.TryGet());
  ASSERT_TRUE(crate);

  // Coming up empty also ends the task as Completed, so that state alone doesn't tell whether a
  // crate was taken; carryingCargo and the ship's level do.
  ASSERT_TRUE(deck.scene.Eventually(
      20, [&] { return deck.task->unitObjectiveState == ObjectiveState::Completed; }));
  EXPECT_FALSE(deck.heli->carryingCargo);
  EXPECT_FALSE(deck.heli->cargoGameObject);
  EXPECT_FLOAT_EQ(deck.ship->cargoLevel, 100);
  EXPECT_EQ(slot->GetComponent<CargoSlot>()->cargoObject.TryGet(), crate.TryGet());
  // The deck's top is at 10 and the slot at 100, so anything below 20 is a crate resting on the
  // deck and not one hanging from a cable.
  EXPECT_LT(crate->position().y, 20) << "still on deck";
  EXPECT_TRUE(slot->activeSelf());
  const auto& free = deck.target->unusedSlots();
  EXPECT_TRUE(std::any_of(free.begin(), free.end(), [&](auto& s) { return s.Peek() == slot; }));
}

TEST(CargoLiftObjective, AShipEmptiedBeforeItDocksSendsItAwayButAHoveringOneStillLifts) {
  Deck deck;
  deck.Lift();
  // Emptied before the first tick, while the lifter is still on its way to a slot, so there is
  // nothing to give up but the approach.
  deck.ship->cargoLevel = 0;
  deck.scene.RunTicks(3);
  EXPECT_EQ(deck.task->unitObjectiveState, ObjectiveState::Aborted);

  Deck hovering;
  hovering.Lift();
  ASSERT_TRUE(hovering.scene.Eventually(
      1, [&] { return hovering.task->unitObjectiveState == ObjectiveState::InProgress; }));
  // The same change made once the lifter hovers over its slot comes too late to call it off: the
  // crate below is still there to be lifted.
  hovering.ship->cargoLevel = 0;
  hovering.scene.RunTicks(2);
  EXPECT_TRUE(hovering.scene.Eventually(
      20, [&] { return hovering.task->unitObjectiveState == ObjectiveState::Completed; }));
}

TEST(CargoLiftObjective, ShotDownWhileWinchingUpItPutsTheCrateBackAndFreesTheSlot) {
  Deck deck;
  deck.Lift();
  // At this point the helicopter holds the crate but the task isn't completed, so the ship has not
  // yet lost it.
  ASSERT_TRUE(deck.scene.Eventually(20, [&] {
    return deck.task->inProgressSubState == CargoLiftInProgressSubStates::LiftingCargo;
  }));
  SceneObject* slot = deck.task->slot();
  engine::Ref<SceneObject> crate(deck.heli->cargoGameObject.TryGet());
  ASSERT_TRUE(crate);
  // Switching the lifter off stands in for its being shot down. The release happens within this
  // call, as the next checks run without a tick in between.
  deck.scene["Lifter"].SetActive(false);
  EXPECT_TRUE(deck.heli->cargoGameObject.Peek() == nullptr);
  const auto& free = deck.target->unusedSlots();
  EXPECT_TRUE(std::any_of(free.begin(), free.end(), [&](auto& s) { return s.Peek() == slot; }));
  // Gives the crate time to come down from wherever the cable had raised it.
  deck.scene.RunSeconds(3);
  ASSERT_TRUE(crate && crate->active());
  EXPECT_LT(crate->position().y, 20) << "back on deck";
}

TEST(CargoLiftObjectiveTarget, AShipEmptiedByTheLastLifterIsTakenAndStillHearsTheAbort) {
  // The level of 2 is far less than the 50 that a lift took off in the first test, so this one
  // empties the ship and the level has to stop at 0 instead of going negative.
  Deck deck(2);  // one crate on board
  int aborted = 0;
  AIObjectiveTarget::OnAIObjectiveAborted.Add(deck.target, [&](AIObjectiveTarget*) { ++aborted; });
  deck.Lift();
  ASSERT_TRUE(deck.scene.Eventually(
      20, [&] { return deck.task->unitObjectiveState == ObjectiveState::Completed; }));
  deck.scene.RunTicks(2);
  EXPECT_FLOAT_EQ(deck.ship->cargoLevel, 0);
  EXPECT_EQ(deck.target->objectiveTargetState, ObjectiveState::Completed);
  // Being taken and being aborted go together here: listeners to the abort hear it once, although
  // the target's own state ends as Completed.
  EXPECT_EQ(aborted, 1);
  EXPECT_TRUE(deck.target->IsObsolete());
}

}  // namespace
}  // namespace game
