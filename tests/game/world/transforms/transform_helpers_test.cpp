/*
 * Runs small transform and physics components in tiny scenes and compares where their objects end
 * up with values worked out by hand. The expected distances rest on a tick of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/testing/test_scene.h"
#include "game/world/transforms/speedo_meter.h"

namespace game {
namespace {

using engine::TestScene;

TEST(TransformHelpersTest, MoversMoveTheirObjectsAsAuthored) {
  TestScene scene(R"(
- {name: Still, components: [SimpleMove: {speed: 10}]}
- {name: Drifter, rotation: [0, 90, 0],
   components: [SimpleMove: {speed: 10, direction: [0, 0, 2], mode: LocalSpace}, SpeedoMeter]}
- {name: Marker, children: [{name: Boat, position: [10, 0, 0]}],
   components: [CenterOverChildren]}
- {name: Buoy, position: [0, 5, 0], components: [FixedWorldSpaceYAxis: {yAxisValue: 0}]}
- {name: Float, position: [0, -3, 0], components: [DeactiveateGameObjectBasedOnY: {yThreshold: -2}]}
)");
  scene.Build();
  const float before = scene["Marker"].position().x;
  scene.RunTicks(1);
  EXPECT_FLOAT_EQ(scene["Marker"].position().x, before + (10 - before) / 5);  // a fifth of the way
  // The parent moves toward its child, yet the child's world position must not be dragged along.
  EXPECT_EQ(scene["Marker/Boat"].position(), glm::vec3(10, 0, 0));
  EXPECT_FALSE(scene["Float"].activeSelf());
  scene.RunSeconds(1);
  EXPECT_EQ(scene["Still"].position(), glm::vec3(0));
  // One tick and then one second make 61 ticks: 61 * 10 / 60 = 10.17. The direction of length 2
  // counts as a unit direction; otherwise the distance would double.
  EXPECT_NEAR(scene["Drifter"].position().x, 10 + 1.0f / 6, 0.01f);  // its forward is east
  EXPECT_NEAR(scene["Drifter"].GetComponent<SpeedoMeter>()->scalarVelocity(), 10, 1e-3);
  EXPECT_EQ(scene["Buoy"].position().y, 0);
}

TEST(TransformHelpersTest, ARandomScaleNeverAccumulatesOverAppearances) {
  TestScene scene(R"({name: Rock, scale: [2, 2, 2],
                      components: [RandomScaleMultiplier: {minMultiplier: 0.5, maxMultiplier: 1.5}]})");
  scene.Build();
  scene["Rock"].SetActive(false);
  scene["Rock"].SetActive(true);
  // One draw gives 2 * 0.5 = 1 up to 2 * 1.5 = 3. A second draw on top of the first could reach
  // 4.5.
  const float size = scene["Rock"].localScale().x;
  EXPECT_GE(size, 1.0f);
  EXPECT_LE(size, 3.0f);
  scene["Rock"].SetActive(false);
  EXPECT_EQ(scene["Rock"].localScale(), glm::vec3(2));
}

TEST(TransformHelpersTest, APushOnEnableSpinsNoMatterWhereInTheWorldThePieceIs) {
  TestScene scene(R"(
- {name: Near, components: [RigidBody: {useGravity: false},
   AddForce: {force: 5, direction: [0, 0, 1], forceMode: Impulse}]}
- {name: Far, position: [5000, 0, 0], components: [RigidBody: {useGravity: false},
   AddForce: {force: 5, direction: [0, 0, 1], forceMode: Impulse}]}
)");
  scene.Build();
  scene.RunTicks(1);
  for (const char* name : {"Near", "Far"}) {
    const auto& body = *scene[name].GetComponent<engine::RigidBody>();
    EXPECT_NEAR(body.velocity().z, 5, 1e-3) << name;
    // A push applied off the centre of mass makes a body spin. Mistaking a local point for a world
    // one would give Far a lever arm of 5000, while Near, at the origin, would hide the mistake.
    EXPECT_NEAR(glm::length(body.angularVelocity()), 0, 1e-4) << name;
  }
}

}  // namespace
}  // namespace game
