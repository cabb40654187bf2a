/*
 * Checks when the resource manager reports itself ready and which bundles it then finds, over a
 * content folder built in the test's data folder. The fixture creates both managers, the test
 * points the engine at a folder, and ticks then carry the manifest loading forward. The folder
 * must be set before the first tick, since the content is looked up from there on.
 */
#include "game/core/systems/resource_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/data_folder.h"
#include "engine/testing/test_scene.h"
#include "game/core/platform/asset_bundle_manager.h"

namespace game {
namespace {

// A content folder with one bundle for this platform, and the two managers over it.
class ResourceManagerTest : public ::testing::Test {
 protected:
  ResourceManagerTest()
      : scene(R"(
          name: Independent
          children:
            - {name: AssetBundleManager, components: [AssetBundleManager: {}]}
            - {name: ResourceManager, components: [ResourceManager: {}]}
        )") {
    ResourceManager::m_isReady = false;  // class-wide: an earlier manager may have set it
  }
  // Puts back the folder that content_ recorded before the test body changed it, so later tests
  // see the usual content.
  ~ResourceManagerTest() override { engine::SetContentFolder(content_); }

  // An empty folder with the bundle's name is enough to count as available. Call it after
  // SetContentFolder, or the folder lands in the previous content.
  static void MakeBundle(const std::string& name) {
    std::filesystem::create_directories(engine::ContentFolder() / "bundles" / "AssetBundles" /
                                        AssetBundleManager::PlatformFolderName() / name);
  }

  std::filesystem::path content_ = engine::ContentFolder();
  engine::TestScene scene;
};

TEST_F(ResourceManagerTest, IsReadyOnceTheManifestIsReadAndKnowsWhichBundlesAreThere) {
  engine::SetContentFolder(engine::DataFolder() / "content");
  MakeBundle("first_watch");
  scene.RunTicks(1);
  EXPECT_FALSE(ResourceManager::IsReady()) << "the manifest is read in a later tick";
  // Three ticks in total are enough for readiness, while one is not.
  scene.RunTicks(2);
  ASSERT_TRUE(ResourceManager::IsReady());
  const ResourceManager& resources = *ResourceManager::instance;
  EXPECT_TRUE(resources.IsResourceAvailable("first_watch"));
  EXPECT_FALSE(resources.IsResourceAvailable("ice_lane"));
  EXPECT_EQ(AssetBundleManager::instance->sourceDirectory, "/AssetBundles/StandaloneLinux");
}

TEST_F(ResourceManagerTest, StaysNotReadyWithoutABundleFolder) {
  engine::SetContentFolder(engine::DataFolder() / "no content");
  // Five ticks are more than the three that suffice when a bundle exists, so lateness cannot
  // explain the result.
  scene.RunTicks(5);
  EXPECT_FALSE(ResourceManager::IsReady());
  EXPECT_FALSE(ResourceManager::instance->IsResourceAvailable("first_watch"));
}

}  // namespace
}  // namespace game
