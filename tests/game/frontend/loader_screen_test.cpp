// The loader's own screen, as the game's first scene lays it out: the start-up's steps on the
// line under the logo, and the version in the corner.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/device.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"

namespace game {
namespace {

TEST(LoaderScreen, ShowsEachStepOfTheStartUpAndWhichVersionIsStarting) {
  const engine::ReadResult loader =
      engine::ReadFile(engine::ContentFolder() / "scenes" / "GameLoader.yaml");
  ASSERT_FALSE(loader.bytes.empty());
  engine::TestScene scene(loader.bytes);
  auto text = [&](const char* path) { return scene[path].GetComponent<engine::UILabel>()->text(); };
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  EXPECT_EQ(text("Canvas/Version"), std::string(engine::Device::appVersion()));

  EXPECT_TRUE(scene.Eventually(5, [&] {
    return text("Canvas/LoadingUpdateText").find(" - Wait for") != std::string::npos;
  })) << "the line names the step the start-up waits for";
}

}  // namespace
}  // namespace game
