/*
 * Checks a handful of small components and helpers against results worked out by hand. The
 * components run in inline scenes and are read after some ticks, whereas MaintainDistanceVelocity
 * is a plain object that the test steps itself, passing the elapsed time, and the rotation clamp
 * is a static function that needs no scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/test_scene.h"
#include "game/devtools/scratch/clamp_vector_test.h"
#include "game/devtools/scratch/level_object_behaviour.h"
#include "game/devtools/scratch/maintain_distance_velocity.h"
#include "game/devtools/scratch/predictive_aim_code.h"

namespace game {
namespace {

TEST(ScratchComponents, SmallOnesDoTheirOneThing) {
  engine::TestScene scene(R"(
    - {name: Gone, components: [DestroyScript: {}]}
    - {name: Hidden, active: false}
    - {name: Switch, components: [GameObjectActivator: {gameObjectsToControl: [/Hidden]}]}
    - {name: Counter, components: [LevelObjectBehaviour: {}]}
  )");
  scene.RunTicks(40);
  EXPECT_EQ(scene.Find("Gone"), nullptr);
  EXPECT_TRUE(scene["Hidden"].active());
  EXPECT_EQ(scene["Counter"].GetComponent<LevelObjectBehaviour>()->anInt, 25);
}

TEST(ScratchComponents, TheAimSolvesTheMeetingAndSaysNothingWhenThereIsNone) {
  engine::TestScene scene(R"(
    - name: Gun
      components: [PredictiveAimCode: {target: /Target, bulletVelocity: [0, 0, 20],
                                       targetVelocity: [10, 0, 0]}]
    - {name: Target, position: [0, 0, 100]}
  )");
  scene.RunTicks(1);
  auto& aim = *scene["Gun"].GetComponent<PredictiveAimCode>();
  // |(10 t, 0, 100)| = 20 t  gives  t = 100 / sqrt(300).
  EXPECT_NEAR(aim.timeToImpact, 100 / std::sqrt(300.0f), 1e-3f);
  // The target drifts 10 units a second sideways, so at the meeting after about 5.77 s it is about
  // 57.7 units along x.
  EXPECT_NEAR(aim.aimSpot.x, 10 * aim.timeToImpact, 1e-3f);
  aim.bulletVelocity = {0, 0, 5};  // slower than the target: never meets it
  scene.RunTicks(1);
  // At speed 5 the equation 5 t = |(10 t, 0, 100)| has no solution. NaN marks that, and the aim
  // spot returns to zero instead of keeping the earlier answer. NaN equals nothing, itself
  // included, hence isnan.
  EXPECT_TRUE(std::isnan(aim.timeToImpact));
  EXPECT_EQ(aim.aimSpot, glm::vec3(0));
}

TEST(ScratchComponents, KeepingDistanceSpeedsUpWhenTooCloseAndStopsWhenFarBehind) {
  engine::TestScene scene(R"(
    - {name: Lead, position: [0, 0, 0]}
    - {name: Follower, position: [0, 0, -50]}
  )");
  MaintainDistanceVelocity keeper;
  EXPECT_EQ(keeper.CalculateVelocity(1), 0) << "nothing before it knows whom to follow";
  keeper.Initialize(scene["Lead"], scene["Follower"], 40, 100, 60);
  EXPECT_EQ(keeper.CalculateVelocity(1), 0) << "50 away, within the band: the old speed stays";
  scene["Follower"].SetPosition({0, 0, -30});  // 20 units in a second, closing to 30
  // The speed comes from the move since the last call: from -50 to -30 in 1 s is 20. The gap of 30
  // is 10 short of 40, and 10 / 40 adds a quarter, which gives 25.
  EXPECT_NEAR(keeper.CalculateVelocity(1), 20 * (1 + 0.25f), 1e-4f);
  scene["Follower"].SetPosition({0, 0, -230});  // falling back past the slow-down distance
  EXPECT_NEAR(keeper.CalculateVelocity(1), 0, 1e-4f);
}

TEST(ScratchComponents, AClampedRotationStaysWithinItsAngle) {
  // With the identity as reference, the angle of the clamped rotation is also its angle from the
  // reference.
  const glm::quat reference(1, 0, 0, 0);
  const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  const glm::quat clamped = ClampVectorTest::ClampQuaternionAngle(turned, reference, 30);
  EXPECT_NEAR(glm::degrees(glm::angle(clamped)), 30, 1e-2f);
  // A turn of 90 degrees is already within 120, so it has to come back exactly as it was, without
  // rounding.
  EXPECT_EQ(ClampVectorTest::ClampQuaternionAngle(turned, reference, 120), turned);
}

}  // namespace
}  // namespace game
