/*
 * Checks where objects made from templates end up in the level's tree. The fixture adds three
 * templates, builds the scene and then takes the factory from the registry. The category on a
 * template's component picks the folder; a template without that component yields an object with
 * no parent. Pool building is given the same unusable template, and an empty entry.
 */
#include "game/level/objects/level_object_factory.h"

#include <gtest/gtest.h>

#include "categorised_object.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/level/registry/level_systems.h"
#include "game/world/objects/level_object_base_class.h"
#include "level_scene_text.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

class LevelObjectFactoryTest : public ::testing::Test {
 protected:
  LevelObjectFactoryTest() : scene(testing::LevelSceneText()) {
    scene.AddTemplate("Wreck",
                      "name: Wreck\ncomponents: [CategorisedObject: {category: "
                      "DestructibleObject}]\n");
    scene.AddTemplate("Flare", "name: Flare\ncomponents: [CategorisedObject: {category: VFX}]\n");
    scene.AddTemplate("Rock", "name: Rock\n");
    scene.Build();
    // Taken after Build, because the scene text holds no factory object: the registry makes one
    // under itself.
    factory = LevelSystems::LevelObjectFactory();
  }
  SceneObject& Template(const char* path) { return *scene.library().LoadTemplate(path); }

  TestScene scene;
  LevelObjectFactory* factory = nullptr;
};

TEST_F(LevelObjectFactoryTest, IsMadeByTheRegistryAndFilesWhatItCreates) {
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory->object().name(), "LevelObjectFactory");
  EXPECT_EQ(factory->object().parent(), &scene["LevelSystems"]);

  SceneObject* wreck = factory->CreatePooled(Template("Wreck"), {1, 2, 3}, glm::quat(1, 0, 0, 0));
  SceneObject* flare = factory->CreatePooled(Template("Flare"));
  ASSERT_NE(wreck, nullptr);
  ASSERT_NE(flare, nullptr);
  EXPECT_EQ(wreck->parent(), &scene["LevelObjects/Undefined"]);  // no folder of its own
  EXPECT_EQ(wreck->position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(flare->parent(), &scene["LevelObjects/VFX"]);
}

TEST_F(LevelObjectFactoryTest, SkipsAndReportsTemplatesThatAreNoLevelObjects) {
  // Announced before the calls that log it. PreBuildPool also gets a null prefab, but the only
  // message named here is Rock's.
  engine::ExpectErrorLog("LevelObjectFactory No LevelObjectBaseClass on prefab: Rock");
  factory->PreBuildPool({SpawnObjectData(&Template("Rock"), 2), SpawnObjectData(nullptr, 3)});
  SceneObject* rock = factory->CreatePooled(Template("Rock"), {}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(rock, nullptr);  // still made, but not filed
  EXPECT_EQ(rock->parent(), nullptr);
}

}  // namespace
}  // namespace game
