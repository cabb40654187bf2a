/*
 * Runs a GUI system with a second one nested below it, and checks that only the outer one becomes
 * the shared instance and owns the element factory. Elements are then made and given back through
 * a spawner or the factory itself, and the pool is judged by object identity and by its count of
 * waiting elements. The tests first run the scene for a tick or more, so that the instance is up
 * before they use it.
 */
#include "game/ui/gui_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/test_scene.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"
#include "game/ui/gui_element_factory.h"

namespace game {
namespace {

using engine::SceneObject;

class GUISystemTest : public ::testing::Test {
 protected:
  GUISystemTest() {
    scene.AddTemplate("Row",
                      R"({name: Row, components: [PoolableGameObject: {poolingEnabled: true}]})");
  }
  GUIElementSpawnerBaseClass& spawner() {
    return *scene["GUISystem/Table"].GetComponent<GUIElementSpawnerBaseClass>();
  }

  engine::TestScene scene{R"(
    name: GUISystem
    components: [GUISystem: {}]
    children:
      - {name: Table, components: [GUIElementSpawnerBaseClass: {}]}
      - name: Second
        components: [GUISystem: {}]
  )"};
};

TEST_F(GUISystemTest, TheFirstSystemPublishesAPoolAndIsReadyAtOnce) {
  scene.RunTicks(1);
  ASSERT_TRUE(GUISystem::instance);
  EXPECT_EQ(&GUISystem::instance->object(), &scene["GUISystem"]);
  EXPECT_TRUE(GUISystem::instance->isReady);
  ASSERT_NE(GUISystem::GUIElementFactory(), nullptr);
  EXPECT_EQ(GUISystem::GUIElementFactory()->object().parent(), &scene["GUISystem"]);
  // The nested system must stay passive: it makes no factory of its own and never reports ready,
  // even though its component is in an active scene.
  EXPECT_EQ(scene["GUISystem/Second"].FindChild("GUIElementFactory"), nullptr);
  EXPECT_FALSE(scene["GUISystem/Second"].GetComponent<GUISystem>()->isReady);
}

TEST_F(GUISystemTest, ElementsComeFromThePoolByNameAndGoBackToIt) {
  scene.RunTicks(1);
  SceneObject& prefab = *scene.library().LoadTemplate("Row");
  SceneObject* row = spawner().InstantiateGUIElement(prefab, "Row 3");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->name(), "Row 3");

  spawner().DestroyGUIElement(*row);
  scene.RunTicks(1);
  EXPECT_FALSE(row->activeSelf()) << "destroyed instead of pooled";
  // Getting the same pointer back proves reuse, and the new name shows that a pooled element is
  // renamed each time it is handed out.
  EXPECT_EQ(spawner().InstantiateGUIElement(prefab, "Row 4"), row);
  EXPECT_EQ(row->name(), "Row 4");
}

TEST_F(GUISystemTest, EachLevelsPreBuildTopsThePoolUpRatherThanAddingToIt) {
  scene.RunTicks(1);
  SceneObject& prefab = *scene.library().LoadTemplate("Row");
  GUIElementFactory& factory = *GUISystem::GUIElementFactory();
  // Counts only the elements waiting in the pool, so one that is in use is not included.
  const auto queued = [&] { return factory.pools().PoolFor(prefab, factory.object()).Count(); };
  // A level's setup asks once per component that needs the element.
  const std::vector<SpawnObjectData> level = {{prefab, 1}, {prefab, 2}};

  factory.PreBuildPool(level);
  EXPECT_EQ(queued(), 3) << "the entries of one template add up";
  factory.PreBuildPool(level);
  EXPECT_EQ(queued(), 3) << "a second level asking the same built more";

  // Taking one leaves 2 waiting, and the next pre-build makes one more to reach 3 again. The
  // element given back afterwards then brings the count to 4, above what the level asked for.
  SceneObject* inUse = factory.CreatePooled(prefab);
  ASSERT_NE(inUse, nullptr);
  factory.PreBuildPool(level);
  EXPECT_EQ(queued(), 3) << "the one taken out is made up for";
  factory.DestroyPooled(inUse);
  EXPECT_EQ(queued(), 4) << "a returned element is kept all the same";
}

TEST_F(GUISystemTest, WithoutAttachmentTheUIStaysPutWhateverTheCamera) {
  scene.RunTicks(3);
  GUISystem& gui = *GUISystem::instance;
  EXPECT_EQ(gui.attachmentState, GUISystem::AttachmentState::NotInUse);
  gui.ForceUpdateAttachment();
  EXPECT_EQ(gui.attachmentState, GUISystem::AttachmentState::NotInUse);
}

}  // namespace
}  // namespace game
