/*
 * Drops one cargo container over open sea and one over a quay, and follows both through their
 * states. The sea crate should change from Falling to Floating, make one splash and then bob,
 * while the land crate keeps its Falling state. Both crates start kinematic, and the drop hands
 * them to physics.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/testing/test_scene.h"
#include "game/world/cargo/cargo_container.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

TEST(CargoContainerTest, ADropOverTheSeaSplashesOnceAndFloatsWhileOneOverLandKeepsFalling) {
  TestScene scene(R"(
- {name: LevelSystems, components: [LevelSystems]}
- {name: LevelObjects, components: [LevelObjectsHierarchy]}
- {name: Quay, position: [100, 0, 0], scale: [20, 4, 20], components: [BoxCollider]}
- name: SeaCrate
  position: [0, 20, 0]
  components:
    - RigidBody: {isKinematic: true}
    - BoxCollider
    - CargoContainer: {waterHitVFXPrefab: {template: Splash}, floatingWaterline: 0.5,
                       movementAmount: [0, 0.2, 0], movementFrequency: 3}
- name: LandCrate
  position: [100, 20, 0]
  components:
    - RigidBody: {isKinematic: true}
    - BoxCollider
    - CargoContainer: {waterHitVFXPrefab: {template: Splash}}
)");
  scene.AddTemplate("Splash", "{name: Splash, components: [LevelObject: {category: VFX}]}");
  scene.Build();
  auto& sea = *scene["SeaCrate"].GetComponent<CargoContainer>();
  auto& land = *scene["LandCrate"].GetComponent<CargoContainer>();
  // Only the sea crate is picked up first; the land crate shows that a drop also works without it.
  sea.PickUp(&scene["LevelObjects"]);
  EXPECT_EQ(sea.state, CargoContainer::State::InTransit);
  sea.DropMidAir(nullptr);
  land.DropMidAir(nullptr);
  EXPECT_FALSE(scene["SeaCrate"].GetComponent<engine::RigidBody>()->isKinematic);

  ASSERT_TRUE(scene.Eventually(5, [&] { return sea.state == CargoContainer::State::Floating; }));
  SceneObject& splashes = scene["LevelObjects/VFX"];
  ASSERT_EQ(splashes.childCount(), 1u);
  EXPECT_FLOAT_EQ(splashes.child(0).position().y, 0.5f);
  // Floating is driven by the component, so the body is taken back from physics.
  EXPECT_TRUE(scene["SeaCrate"].GetComponent<engine::RigidBody>()->isKinematic);

  // The starting extremes lie outside any real height, so the first frame replaces both.
  float lowest = 1e9f, highest = -1e9f;
  for (int frame = 0; frame < 240; ++frame) {
    scene.RunTicks(1);
    lowest = std::min(lowest, scene["SeaCrate"].position().y);
    highest = std::max(highest, scene["SeaCrate"].position().y);
  }
  EXPECT_LT(highest, 0.5f);  // it sinks to its water line and bobs there
  EXPECT_GT(highest - lowest, 0.2f);
  // Bobbing about the water line for 240 frames must not count as hitting the water again.
  EXPECT_EQ(splashes.childCount(), 1u);
  EXPECT_EQ(land.state, CargoContainer::State::Falling);
  // The quay's top is at 2, so a height above zero means it held the crate.
  EXPECT_GT(scene["LandCrate"].position().y, 0);
}

}  // namespace
}  // namespace game
