/*
 * Tests the two carriers on their own, without objectives: a helicopter that lowers a clamp on a
 * cable and a tug that drags its load behind it. The tests call the winch and cargo methods
 * directly and then read the cable length, the crate's place and its CargoContainer state. What
 * becomes of the crate depends on how the carrier ends: shot down it lets a loaded crate fall,
 * pooled it takes a loaded crate along, and a crate that was merely clamped is left behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/test_scene.h"
#include "game/enemies/aircraft/pirate_helicopter.h"
#include "game/enemies/boats/tugboat.h"
#include "game/world/cargo/cargo_container.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A lifter hovering with its cable pivot 12 units above the top of a crate on deck.
struct Lift {
  // The pivot hangs at 100 - 2 = 98 and the crate's top is at 83 + 3 = 86, hence the 12 units
  // between them. The ray mask 512 is bit 9, the crate's layer.
  Lift()
      : scene(R"(
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Lifter
  position: [0, 100, 0]
  components:
    - PirateHelicopter:
        healthPoints: 10
        winchedUpCableLength: 1
        rayCastLayerMaskToWinchPosition: 512
        cargoClamp: Clamp
        clampPivot: Pivot
        winchCable: Cable
  children:
    - {name: Pivot, position: [0, -2, 0]}
    - {name: Clamp}
    - {name: Cable}
- name: Crate
  tag: Cargo
  layer: 9
  position: [0, 83, 0]
  rotation: [0, 40, 0]
  components:
    - RigidBody: {isKinematic: true, useGravity: false}
    - BoxCollider: {size: [6, 6, 6]}
    - CargoContainer: {}
)") {
    heli = scene["Lifter"].GetComponent<PirateHelicopter>();
    crate = &scene["Crate"];
  }
  // Returns void because ASSERT_TRUE needs that. A failure leaves this helper but not the test
  // that called it.
  void LowerAndWait() {
    heli->LowerWinch();
    ASSERT_TRUE(scene.Eventually(6, [&] { return !heli->winchInUse; }));
  }
  TestScene scene;
  PirateHelicopter* heli = nullptr;
  SceneObject* crate = nullptr;
};

TEST(PirateHelicopter, LowersItsClampOntoTheCrateAndWindsUpAgain) {
  Lift lift;
  lift.scene.RunTicks(1);
  lift.LowerAndWait();
  EXPECT_FLOAT_EQ(lift.heli->cableLength(), 12);
  lift.scene.RunSeconds(3);
  // The remainder brings the difference into -180 to 180, so a heading read as 399.5 gives -0.5
  // and passes just as 39.5 does.
  EXPECT_NEAR(std::remainder(lift.scene["Lifter/Clamp"].eulerAngles().y - 40, 360.0f), 0, 1)
      << "the clamp turned to the crate's heading";
  EXPECT_NEAR(lift.scene["Lifter/Clamp"].position().y, 86, 0.1f);
  EXPECT_NEAR(lift.scene["Lifter/Cable"].localScale().y, 12, 0.1f);

  lift.heli->ClampCargo(lift.crate);
  lift.heli->RaiseWinch();
  ASSERT_TRUE(lift.scene.Eventually(8, [&] { return !lift.heli->winchInUse; }));
  EXPECT_FLOAT_EQ(lift.heli->cableLength(), 1);
  lift.scene.RunTicks(1);
  // Pivot height 98, less 1 of wound-up cable, less 3 for half the crate's height, makes 94.
  EXPECT_NEAR(lift.crate->position().y, 98 - 1 - 3, 0.1f) << "the crate hangs from the clamp";
}

TEST(PirateHelicopter, ClimbingWhileTheCableGoesDownLengthensIt) {
  Lift lift;
  lift.scene.RunTicks(1);
  lift.heli->LowerWinch();
  lift.scene.RunTicks(10);
  // A climb of 30 during the descent puts the pivot at 128, and 128 - 86 = 42, so the length has
  // to follow the helicopter and not the distance first measured.
  lift.scene["Lifter"].SetPosition({0, 130, 0});
  ASSERT_TRUE(lift.scene.Eventually(8, [&] { return !lift.heli->winchInUse; }));
  EXPECT_FLOAT_EQ(lift.heli->cableLength(), 42);
}

TEST(PirateHelicopter, GivesUpTheSearchAfterThreeSecondsWithNothingBelow) {
  Lift lift;
  lift.crate->SetActive(false);
  lift.scene.RunTicks(1);
  lift.heli->LowerWinch();
  // The two windows, 2.9 seconds and 0.2 more, pin the search limit to about 3 seconds.
  EXPECT_TRUE(lift.scene.Throughout(2.9f, [&] { return lift.heli->winchInUse; }));
  EXPECT_TRUE(lift.scene.Eventually(0.2f, [&] { return !lift.heli->winchInUse; }));
}

TEST(PirateHelicopter, ShotDownItDropsItsCrate) {
  Lift lift;
  lift.scene.RunTicks(1);
  lift.heli->ClampCargo(lift.crate);
  lift.heli->LoadCargo(lift.crate);
  engine::Ref<SceneObject> lifter(&lift.scene["Lifter"]);
  lift.heli->HitByCollision(20);
  lift.scene.RunTicks(1);
  // The wreck may have been destroyed or put back in its pool; either one counts as gone.
  EXPECT_TRUE(!lifter || !lifter->active());
  EXPECT_EQ(lift.crate->GetComponent<CargoContainer>()->state, CargoContainerState::Falling);
}

TEST(PirateHelicopter, SentBackToItsPoolItTakesItsCrateAlong) {
  Lift lift;
  lift.scene.RunTicks(1);
  lift.heli->ClampCargo(lift.crate);
  lift.heli->LoadCargo(lift.crate);
  engine::Ref<SceneObject> crate(lift.crate);
  lift.scene["Lifter"].SetActive(false);
  lift.scene.RunTicks(1);
  EXPECT_TRUE(!crate || !crate->active()) << "despawned with its lifter";
}

TEST(PirateHelicopter, ForgetsACrateItHadOnlyClampedWhenItIsPooled) {
  Lift lift;
  lift.scene.RunTicks(1);
  lift.heli->ClampCargo(lift.crate);
  lift.scene["Lifter"].SetActive(false);
  lift.scene["Lifter"].SetActive(true);
  EXPECT_TRUE(lift.heli->cargoGameObject.Peek() == nullptr);
  EXPECT_FALSE(lift.heli->carryingCargo);
  // Had the clamped crate been remembered, unloading in the new life would act on it.
  lift.heli->UnloadCargo();
  lift.scene.RunTicks(1);
  EXPECT_NE(lift.scene.Find("Crate"), nullptr) << "its next life leaves the crate alone";
}

TEST(Tugboat, TowsByItsOwnMotionAndLetsGoWhenDestroyed) {
  TestScene scene(R"(
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Tug
  components: [Tugboat: {healthPoints: 10, cargoCableLength: 60}]
- name: Blocker
  position: [0, 0, -50]
  rotation: [0, 30, 0]
  components:
    - RigidBody: {useGravity: false}
    - BoxCollider: {size: [20, 10, 20]}
    - CargoContainer: {}
)");
  auto* tug = scene["Tug"].GetComponent<Tugboat>();
  SceneObject& blocker = scene["Blocker"];
  tug->LoadCargo(&blocker);
  for (int i = 1; i <= 30; ++i) {
    // Over 30 ticks the tug moves by (60, 0, 90) and turns to 90 degrees. The load starts at (0,
    // 0, -50) and takes over the movement alone, ending at (60, 0, 40); following the turn as well
    // would swing it elsewhere.
    scene["Tug"].SetPosition({i * 2.0f, 0, i * 3.0f});
    scene["Tug"].SetEulerAngles({0, i * 3.0f, 0});
    scene.RunTicks(1);
  }
  EXPECT_NEAR(glm::distance(blocker.position(), glm::vec3(60, 0, 40)), 0, 0.01f);
  EXPECT_NEAR(blocker.eulerAngles().y, 30, 0.01f) << "towing only moves it";

  // Damage of 10 equals the tug's health exactly, and that is enough to destroy it.
  tug->HitByCollision(10);
  scene.RunTicks(1);
  EXPECT_EQ(blocker.GetComponent<CargoContainer>()->state, CargoContainerState::Falling);
}

}  // namespace
}  // namespace game
