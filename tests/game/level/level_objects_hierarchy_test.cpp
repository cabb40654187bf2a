/*
 * Checks how level objects are sorted into folders and how declared pool needs become pooled
 * objects. The hierarchy completes its folders, then maps a category to one of them. The registry
 * collects needs from components in the level, and the setup state has them built under the
 * factory before the level is ready. One test leaves the main scene out to show what the registry
 * does without it.
 */
#include "game/level/objects/level_objects_hierarchy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "categorised_object.h"
#include "engine/scene/field_codec.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/level/flow/level_manager.h"
#include "game/level/objects/i_level_object_pool_requirements.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/registry/level_systems.h"
#include "level_scene_text.h"

namespace game {

// Declares whatever pooled needs a test authors.
class PoolNeeds : public engine::Component, public ILevelObjectPoolRequirements {
 public:
  std::vector<SpawnObjectData> needs;
  // Read at the call, so a test can fill needs after adding the component, as the SetupState test
  // does.
  std::vector<SpawnObjectData> LevelObjectPoolRequirements() const override { return needs; }
  static void Describe(engine::Type<PoolNeeds>& type) { type.Field("needs", &PoolNeeds::needs); }
};
REGISTER_COMPONENT(PoolNeeds, engine::Component);

namespace {

using engine::SceneObject;
using engine::TestScene;

// Keeps child order, so comparing the result checks order as well as presence.
std::vector<std::string> ChildNames(const SceneObject& parent) {
  std::vector<std::string> names;
  for (SceneObject* child : parent.children()) names.push_back(child->name());
  return names;
}

TEST(LevelObjectsHierarchy, MakesTheMissingFoldersAndKeepsAnAuthoredOne) {
  TestScene scene(R"(
    name: LevelObjects
    components: [LevelObjectsHierarchy: {enemies: Hostiles}]
    children: [{name: Hostiles}, {name: VFX}]
  )");
  SceneObject& root = scene["LevelObjects"];
  auto& hierarchy = *root.GetComponent<LevelObjectsHierarchy>();

  // Two authored children come first, then nine made ones. VFX is found by name and not doubled,
  // while Enemies is made although the enemies field already points at Hostiles.
  EXPECT_EQ(ChildNames(root),
            (std::vector<std::string>{"Hostiles", "VFX", "Cameras", "Friendly", "Enemies", "Cargo",
                                      "Projectiles", "Cutscenes", "Notifications", "Undefined",
                                      "StaticEnvironment"}));
  EXPECT_TRUE(hierarchy.isReady());
  EXPECT_EQ(LevelObjectsHierarchy::instance.TryGet(), &hierarchy);

  struct Case {
    LevelObjectCategory category;
    const char* folder;
  };
  // Enemy follows the field to Hostiles, not the Enemies folder made beside it. The last two
  // categories have no folder and fall back to Undefined.
  for (Case c :
       {Case{LevelObjectCategory::Enemy, "Hostiles"}, Case{LevelObjectCategory::VFX, "VFX"},
        Case{LevelObjectCategory::Projectile, "Projectiles"},
        Case{LevelObjectCategory::Cutscene, "Cutscenes"},
        Case{LevelObjectCategory::Notifications, "Notifications"},
        Case{LevelObjectCategory::DestructibleObject, "Undefined"},
        Case{LevelObjectCategory::BasedOnGamePlayStats, "Undefined"}})
    EXPECT_EQ(hierarchy.GetHierarchyForLevelObject(c.category)->name(), c.folder)
        << engine::EnumName(c.category);
}

TEST(LevelObjectsHierarchy, FilesAnObjectUnderItsFolderWhereItStands) {
  TestScene scene(R"(
    - {name: LevelObjects, components: [LevelObjectsHierarchy]}
    - {name: Crate, position: [3, 4, 5]}
  )");
  SceneObject& crate = scene["Crate"];
  scene["LevelObjects"].GetComponent<LevelObjectsHierarchy>()->AddToLevelObjectToHierarchy(
      crate, LevelObjectCategory::DestructibleObject);
  EXPECT_EQ(crate.parent(), &scene["LevelObjects/Undefined"]);
  EXPECT_EQ(crate.position(), glm::vec3(3, 4, 5));
}

TEST(LevelObjectsHierarchy, PoolNeedsComeFromInactiveObjectsTooAndSkipEmptyEntries) {
  TestScene scene(R"(
    - name: LevelSystems
      components:
        - LevelSystems
        - PoolNeeds: {needs: [{prefab: {template: Shell}, count: 4}, {prefab: null, count: 3},
                              {prefab: {template: Shell}, count: 0}]}
      children:
        - name: Wave
          active: false
          components: [PoolNeeds: {needs: [{prefab: {template: Shell}, count: 2}]}]
    - {name: LevelObjects}
  )");
  scene.AddTemplate("Shell", "name: Shell\n");
  std::vector<SpawnObjectData> needs =
      scene["LevelSystems"].GetComponent<LevelSystems>()->ExtractLevelObjectPoolRequirements();

  // Four entries are declared. The null prefab and the count of 0 drop out, which leaves 4 from
  // the registry's own object and then 2 from the inactive Wave.
  ASSERT_EQ(needs.size(), 2u);  // the duplicate template stays
  EXPECT_EQ(needs[0].count, 4);
  EXPECT_EQ(needs[1].count, 2);
  EXPECT_EQ(needs[0].prefab.TryGet(), needs[1].prefab.TryGet());
}

TEST(LevelSystems, AddsAMissingObjectTreeWithAWarningAndIsNotReadyWithoutTheMainScene) {
  TestScene scene(R"(
    - name: LevelSystems
      components: [LevelSystems]
      children: [{name: LevelManager, components: [LevelManager]}]
    - {name: LevelObjects}
  )");
  // The manager is authored without a state machine, so running the level logs this.
  engine::ExpectErrorLog("no level state machine");
  scene.RunSeconds(1);
  // LevelObjects was authored bare; the registry puts the component on the existing object and
  // then hands out that same one.
  EXPECT_NE(scene["LevelObjects"].GetComponent<LevelObjectsHierarchy>(), nullptr);
  EXPECT_EQ(LevelSystems::LevelObjectsHierarchy(),
            scene["LevelObjects"].GetComponent<LevelObjectsHierarchy>());
  EXPECT_FALSE(LevelSystems::isReady);
}

TEST(SetupState, BuildsThePoolsThatTheLevelDeclaresBeforeItIsReady) {
  TestScene scene(testing::LevelSceneText(R"(
    - name: Wave
      active: false
      components: [PoolNeeds: {needs: [{prefab: {template: Shell}, count: 4}]}]
)"));
  scene.AddTemplate("Shell",
                    "name: Shell\ncomponents: [CategorisedObject: {poolingEnabled: true}]\n");
  scene.Build();
  // A second declaration, outside the registry's tree. It has to be there before the ticks that
  // take the level through setup.
  scene["LevelObjects"].AddComponent<PoolNeeds>().needs = {
      SpawnObjectData(scene.library().LoadTemplate("Shell"), 2)};
  LevelSystems::isReady = true;  // stands in for the main scene
  ASSERT_TRUE(scene.Eventually(
      1, [] { return LevelSystems::LevelManager()->levelState == LevelState::LevelReady; }));
  // The argument true takes in inactive objects, which the pooled shells are. Wave declares 4 and
  // LevelObjects 2, so 6 are found.
  std::vector<CategorisedObject*> pooled =
      LevelSystems::LevelObjectFactory()->object().GetComponentsInChildren<CategorisedObject>(true);
  EXPECT_EQ(pooled.size(), 6u);
  for (CategorisedObject* shell : pooled) EXPECT_FALSE(shell->object().activeSelf());
}

}  // namespace
}  // namespace game
