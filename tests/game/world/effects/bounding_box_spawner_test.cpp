/*
 * Spawns a prefab repeatedly and checks that its position stays within the world-space bounds of a
 * collider, including bounds shrunk to a single point and a spawner without a prefab. Spawn is
 * called directly, so the interval settings play no part.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/world/effects/spawn_prefabs_withing_bounding_box.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

TEST(BoundingBoxSpawnerTest, SpawnsInsideTheWorldBoundsOfItsCollider) {
  TestScene scene(R"(
- {name: LevelSystems, components: [LevelSystems]}
- {name: LevelObjects, components: [LevelObjectsHierarchy]}
- name: Storm
  components:
    - SpawnPrefabsWithingBoundingBox: {prefab: {template: Bolt}, boundingCollider: Area,
                                       minInterval: 1, maxInterval: 2}
  children:
    # A 100 × 10 × 10 box turned 45° about y: its world bounds are about 77.8 wide in x and z.
    - {name: Area, position: [500, 50, 0], rotation: [0, 45, 0], scale: [100, 10, 10],
       components: [BoxCollider]}
    - {name: Point, position: [-30, 5, 7], scale: [0, 0, 0], components: [BoxCollider]}
)");
  scene.AddTemplate("Bolt", "{name: Bolt, components: [LevelObject: {category: VFX}]}");
  scene.Build();
  auto& spawner = *scene["Storm"].GetComponent<SpawnPrefabsWithingBoundingBox>();
  bool outsideTheBox = false;
  for (int i = 0; i < 200; ++i) {
    SceneObject* bolt = spawner.Spawn();
    ASSERT_NE(bolt, nullptr);
    // Taking off the collider's centre leaves offsets to compare with half extents. For the turned
    // box these are (50 + 5) × cos 45° ≈ 38.9 in x and z; the turn about y leaves the height at 10
    // / 2 = 5.
    const glm::vec3 p = bolt->position() - glm::vec3(500, 50, 0);
    ASSERT_LE(std::abs(p.x), 38.9f);
    ASSERT_LE(std::abs(p.z), 38.9f);
    ASSERT_LE(std::abs(p.y), 5.0f);
    // Inside the box means within 5 of its long axis, which runs along x = z.
    if (std::abs(p.x - p.z) / std::sqrt(2.0f) > 5.0f) outsideTheBox = true;
  }
  EXPECT_TRUE(outsideTheBox);

  // A scale of zero collapses the bounds to their centre, so the random position has one possible
  // value and can be compared exactly.
  spawner.boundingCollider = scene["Storm/Point"].GetComponent<engine::Collider>();
  EXPECT_EQ(spawner.Spawn()->position(), glm::vec3(-30, 5, 7));

  // The expected error is announced before the call that logs it. Without a prefab, Spawn returns
  // null.
  engine::ExpectErrorLog("Cant Spawn as no prefab is set");
  spawner.prefab = nullptr;
  EXPECT_EQ(spawner.Spawn(), nullptr);
}

}  // namespace
}  // namespace game
