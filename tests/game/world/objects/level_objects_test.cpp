/*
 * Checks how level objects are created, filed under the level's object tree, pooled and spawned by
 * triggers and collisions. Scenes are written as YAML on top of a common level with a registry and
 * a tree, and the tests then look at an object's parent or count a folder's children. Trigger and
 * contact events are handed straight to the components, so timing depends only on the frames a
 * test runs. Objects under test often start inactive, because switching them on is what makes them
 * file themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/testing/test_scene.h"
#include "game/level/objects/level_objects_hierarchy.h"
#include "game/world/objects/basic_notification_object.h"
#include "game/world/objects/instantiate_level_object_trigger.h"
#include "game/world/objects/level_object.h"
#include "game/world/objects/on_collision_vfx_spawner.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// The level's registry (which makes the object factory) and its object tree, then `extra`.
std::string Level(const std::string& extra) {
  // The extra text must hold list items at the outermost indent, since it continues the same YAML
  // list. An empty string leaves just the two level objects.
  return R"(
- {name: LevelSystems, components: [LevelSystems]}
- {name: LevelObjects, components: [LevelObjectsHierarchy]}
)" + extra;
}

// Pooling is on, so the same template shows both outcomes: returned to a pool inside a level,
// destroyed outside one.
constexpr const char* kWreck = R"(
name: Wreck
components: [LevelObject: {category: DestructibleObject, poolingEnabled: true}]
)";
constexpr const char* kFlare = R"(
name: Flare
components: [LevelObject: {category: VFX, poolingEnabled: true}]
)";

TEST(LevelObjectTest, CreatesThroughTheFactoryInALevelAndPlainlyOutsideOne) {
  {
    TestScene scene(Level(""));
    scene.AddTemplate("Wreck", kWreck);
    scene.Build();
    SceneObject& prefab = *scene.library().LoadTemplate("Wreck");
    SceneObject* wreck =
        LevelObjectBaseClass::InstantiateLevelObject(prefab, {1, 2, 3}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(wreck->parent(), &scene["LevelObjects/Undefined"]);  // no folder of its own
    EXPECT_EQ(wreck->position(), glm::vec3(1, 2, 3));
    wreck->GetComponent<LevelObject>()->DestroyThisLevelObject();
    EXPECT_FALSE(wreck->activeSelf());  // pooled, not destroyed
    EXPECT_FALSE(wreck->destroying());
  }
  {
    // This scene has no LevelSystems and so no factory. Creation must still honour the pose, but
    // there is no folder to file the wreck under.
    TestScene scene(R"({name: Sea})");
    scene.AddTemplate("Wreck", kWreck);
    scene.Build();
    SceneObject& prefab = *scene.library().LoadTemplate("Wreck");
    SceneObject* wreck =
        LevelObjectBaseClass::InstantiateLevelObject(prefab, {4, 5, 6}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(wreck->parent(), nullptr);
    EXPECT_EQ(wreck->position(), glm::vec3(4, 5, 6));
    LevelObjectBaseClass::DestroyLevelObject(*wreck, 2.0f);
    EXPECT_TRUE(wreck->destroying());  // at once: the delay needs a factory
  }
}

TEST(LevelObjectTest, FilesItselfOnTheFirstFrameTheTreeIsReady) {
  TestScene scene(Level(R"(
- name: Buoy
  active: false
  components: [LevelObject: {category: VFX, parentToCategory: true}]
- name: Note
  active: false
  components: [BasicNotificationObject]
)"));
  auto& tree = *scene["LevelObjects"].GetComponent<LevelObjectsHierarchy>();
  // The order matters: the tree has to finish its own start before it is marked as not ready, or
  // that start could undo the mark.
  scene.RunTicks(1);  // past the tree's own start
  tree.SetIsReady(false);
  SceneObject& buoy = scene["Buoy"];
  buoy.SetActive(true);
  // Several frames pass to show that the buoy keeps waiting and does not give up, since it must
  // still file itself once the tree is ready.
  scene.RunTicks(3);
  EXPECT_EQ(buoy.parent(), nullptr);
  tree.SetIsReady(true);
  scene.RunTicks(1);
  EXPECT_EQ(buoy.parent(), &scene["LevelObjects/VFX"]);

  SceneObject& note = scene["Note"];
  note.SetActive(true);
  // No frame runs between switching on and this check: with the tree ready, the note is filed
  // during activation.
  EXPECT_EQ(note.parent(), &scene["LevelObjects/Notifications"]);
}

TEST(LevelObjectTest, ParentToHierarchyKeepsTheWorldPoseAndOwnScale) {
  TestScene scene(Level(R"(
- name: Crane
  active: false
  position: [5, 6, 7]
  rotation: [0, 45, 0]
  scale: [2, 2, 2]
  components:
    - LevelObjectBaseClass: {category: Enemy, parentToCategory: true}
    - ParentToLevelObjectHierarchy
)"));
  // The tree is moved and the folder scaled so that a pose merely kept as local would show. With
  // the folder at the tree's origin, (5, 6, 7) would end up at (120, 24, 28).
  scene["LevelObjects"].SetPosition({100, 0, 0});
  scene["LevelObjects/Enemies"].SetLocalScale(glm::vec3(4));
  SceneObject& crane = scene["Crane"];
  crane.SetActive(true);
  EXPECT_EQ(crane.parent(), &scene["LevelObjects/Enemies"]);
  EXPECT_NEAR(glm::distance(crane.position(), glm::vec3(5, 6, 7)), 0, 1e-3);
  EXPECT_NEAR(crane.eulerAngles().y, 45, 1e-3);
  // Unlike position and rotation, scale is kept as the local value, so the crane does take on the
  // folder's factor of 4 in the world.
  EXPECT_EQ(crane.localScale(), glm::vec3(2));
}

TEST(InstantiateLevelObjectTriggerTest, SpawnsOncePerCoolDownOrOnceForEver) {
  for (bool singleUse : {false, true}) {
    SCOPED_TRACE(singleUse ? "single use" : "cool-down");
    // The first round's world quits; the second's pools must open all the same.
    TestScene scene(Level(R"(
- name: Gate
  components:
    - BoxCollider: {isTrigger: true}
    - InstantiateLevelObjectTrigger: {prefab: {template: Flare}, coolDownDuration: 1}
)"));
    scene.AddTemplate("Flare", kFlare);
    scene.Build();
    auto& trigger = *scene["Gate"].GetComponent<InstantiateLevelObjectTrigger>();
    trigger.singleUse = singleUse;
    // The gate's own collider plays the visitor, and the trigger spawns for it as for any other
    // caller here.
    auto& collider = *scene["Gate"].GetComponent<engine::BoxCollider>();
    SceneObject& effects = scene["LevelObjects/VFX"];
    engine::ComponentAccess::TriggerEnter(trigger, collider);
    engine::ComponentAccess::TriggerEnter(trigger, collider);
    EXPECT_EQ(effects.childCount(), 1u);
    // 1.2 seconds is just past the cool-down of 1, so only the single-use trigger should still
    // refuse.
    scene.RunSeconds(1.2f);
    engine::ComponentAccess::TriggerEnter(trigger, collider);
    EXPECT_EQ(effects.childCount(), singleUse ? 1u : 2u);
  }
}

TEST(OnCollisionVFXSpawnerTest, SpawnsAtTheContactForLayerOneOncePerEnablingUnlessToldOtherwise) {
  TestScene scene(Level(R"(
- {name: Ice, layer: 1, components: [BoxCollider]}
- {name: Rock, layer: 4, components: [BoxCollider]}
- name: Hull
  components:
    - OnCollisionVFXSpawner: {vfxPrefab: {template: Flare}, spawnOffset: [0, 1, 0]}
)"));
  scene.AddTemplate("Flare", kFlare);
  scene.Build();
  auto& spawner = *scene["Hull"].GetComponent<OnCollisionVFXSpawner>();
  SceneObject& effects = scene["LevelObjects/VFX"];
  // Carries the two things the spawner is tested on: the collider, whose object has the layer, and
  // one contact point for the position.
  auto hit = [&](const char* with, glm::vec3 at) {
    engine::Contact contact;
    contact.collider = scene[with].GetComponent<engine::BoxCollider>();
    contact.points.push_back({at, {0, 1, 0}, 0});
    engine::ComponentAccess::ContactEnter(spawner, contact);
  };
  // Rock is on layer 4 and is ignored. It must not use up the one spawn either, or the first Ice
  // hit below would produce nothing.
  hit("Rock", {0, 0, 0});
  EXPECT_EQ(effects.childCount(), 0u);
  hit("Ice", {3, 0, 4});
  hit("Ice", {3, 0, 4});
  ASSERT_EQ(effects.childCount(), 1u);
  // Contact point plus offset: (3, 0, 4) + (0, 1, 0).
  EXPECT_EQ(effects.child(0).position(), glm::vec3(3, 1, 4));

  // Switching the hull off and on renews its single spawn, which takes the count from 1 to 2.
  scene["Hull"].SetActive(false);
  scene["Hull"].SetActive(true);
  hit("Ice", {0, 0, 0});
  EXPECT_EQ(effects.childCount(), 2u);

  // Clearing this flag lifts the layer limit as well as the count limit: Rock, refused earlier,
  // now spawns on both hits, 2 + 2 = 4.
  spawner.spawnOnlyOnce = false;
  hit("Rock", {0, 0, 0});
  hit("Rock", {0, 0, 0});
  EXPECT_EQ(effects.childCount(), 4u);
}

}  // namespace
}  // namespace game
