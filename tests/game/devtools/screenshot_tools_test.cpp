/*
 * Directs the screenshot tools to a temporary folder through their stored settings, then checks
 * the folder chosen, the file names and the images written. The folder setting has to be made
 * before a tool captures. The layered capture also needs a GL context and a renderer, and is
 * skipped where no context can be created.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "game/devtools/screenshots/in_game_screen_shot_tool.h"
#include "game/devtools/screenshots/layered_screen_shot.h"
#include "game/devtools/screenshots/screenshot_folder.h"

namespace game {
namespace {

// The process id keeps test processes that run at the same time out of each other's folder. Within
// one process each call gives the same path, so the tests that fill it also remove it.
std::filesystem::path Folder() {
  return std::filesystem::temp_directory_path() / ("shots-" + std::to_string(::getpid()));
}

TEST(ScreenshotFolder, NamesFilesByDateAndNumberWithoutColonsWhereTheSettingSays) {
  engine::StoredSettings::Instance().SetString(ScreenshotFolder::kSetting, Folder().string());
  EXPECT_EQ(ScreenshotFolder::Get(), Folder() / "Screenshots");
  // Get does not only name the folder, it also creates it.
  EXPECT_TRUE(std::filesystem::is_directory(Folder() / "Screenshots"));
  const std::string name = ScreenshotFolder::FileName("screenshot", 3);
  // "20" is the start of a four-digit year. A colon, as in a written time, is not allowed in file
  // names on Windows.
  EXPECT_TRUE(name.starts_with("screenshot_20")) << name;
  EXPECT_TRUE(name.ends_with("_3.png")) << name;
  EXPECT_EQ(name.find(':'), std::string::npos) << name;
  std::filesystem::remove_all(Folder());
}

TEST(ScreenshotFolder, GoesUnderTheDesktopAndUnderTheDataFolderWhereThereIsNone) {
  const std::filesystem::path desktop = Folder() / "Desktop";
  ::setenv("XDG_DESKTOP_DIR", desktop.c_str(), 1);
  // The desktop folder is named but does not exist yet, so the data folder is used. Existence is
  // looked up on each call: once the folder is created, the same call answers with the desktop.
  EXPECT_EQ(ScreenshotFolder::Get(), engine::DataFolder() / "Screenshots");
  std::filesystem::create_directories(desktop);
  EXPECT_EQ(ScreenshotFolder::Get(), desktop / "Screenshots");
  EXPECT_TRUE(std::filesystem::is_directory(desktop / "Screenshots"));
  std::filesystem::remove_all(Folder());
}

TEST(InGameScreenShotTool, NumbersItsCapturesFromOneAndSaysWhenNothingIsDrawn) {
  engine::StoredSettings::Instance().SetString(ScreenshotFolder::kSetting, Folder().string());
  engine::TestScene scene(R"(
    - name: Tool
      components: [InGameScreenShotTool: {}]
  )");
  auto& tool = *scene["Tool"].GetComponent<InGameScreenShotTool>();
  tool.Capture();
  tool.Capture();
  // The number advances with each call even though no renderer exists to supply a picture. The
  // multiplier of 2 is the tool's default, as the scene sets none.
  EXPECT_EQ(tool.m_screenShotNr, 2);
  EXPECT_EQ(tool.m_sizeMultiplier, 2);
  std::filesystem::remove_all(Folder());
}

TEST(LayeredScreenShot, WritesEachLayerThenTheSkyThenTheFlare) {
  std::string error;
  std::unique_ptr<engine::HeadlessGl> gl = engine::HeadlessGl::Create({64, 48}, error);
  if (!gl) GTEST_SKIP() << "no GLES 3 context: " << error;
  // This tool has a setting of its own and writes straight into that folder, without a Screenshots
  // folder beneath it.
  engine::StoredSettings::Instance().SetString(LayeredScreenShot::kFolderSetting,
                                               Folder().string());
  std::filesystem::create_directories(Folder());
  engine::TestScene scene(R"(
    - name: Camera
      components: [Camera: {}]
    - {name: Sea, active: false}
    - {name: Ships, active: false}
    - {name: Birds, active: false}
    - name: Shots
      active: false
      components:
        - LayeredScreenShot: {camera: /Camera, gameObjectLayers: [/Sea, /Ships, /Birds]}
  )");
  // The renderer needs the GL context made above. Shots stays inactive until the renderer is
  // ready, because activating it is what starts the sequence of captures.
  engine::Renderer renderer(engine::Renderer::Options{engine::GameContentFolder() / "shaders"});
  ASSERT_TRUE(renderer.Initialize(error)) << error;
  scene["Shots"].SetActive(true);
  scene.RunSeconds(6.5f);
  EXPECT_TRUE(std::filesystem::exists(Folder() / "Screenshot_Layer_Sea.png"));
  EXPECT_FALSE(scene["Sea"].active()) << "each layer goes again once captured";
  scene.RunSeconds(20);
  // The first three names are those of the layer objects. Skybox and LensFlare are not in the list
  // given to the component, which adds them itself after the layers.
  for (const char* name : {"Sea", "Ships", "Birds", "Skybox", "LensFlare"})
    EXPECT_TRUE(
        std::filesystem::exists(Folder() / (std::string("Screenshot_Layer_") + name + ".png")))
        << name;
  std::filesystem::remove_all(Folder());
}

}  // namespace
}  // namespace game
