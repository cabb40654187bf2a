// Draws the menu screens off screen as the game shows them, checks that they load and hold what
// matters, and keeps each picture in the test's temporary folder to be looked at.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_presenter.h"
#include "game/frontend/progress_map/progress_map.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "menu_rig.h"

namespace game {
namespace {

const std::filesystem::path kContent =
    std::filesystem::path(__FILE__).parent_path() / "../../../content";
constexpr glm::ivec2 kSize{1280, 720};

// The screen template under a UI root of the game's height.
std::string OnRoot(const std::string& screen) {
  return "name: Root\ncomponents: [UIRoot: {height: 1080}]\nchildren: [{name: Screen, template: " +
         screen + "}]\n";
}

// Draws the world as it stands into `name`.png and gives the pixels, rows from the top.
std::vector<std::uint8_t> Picture(engine::World& world, const char* name) {
  std::string error;
  auto gl = engine::HeadlessGl::Create(kSize, error);
  if (!gl) return {};
  engine::Renderer renderer(engine::Renderer::Options{kContent / "shaders"});
  if (!renderer.Initialize(error)) return {};
  engine::UiPresenter presenter;
  presenter.Present(renderer, kSize);
  renderer.Draw(world, 1, kSize);
  std::vector<std::uint8_t> rgba;
  glm::ivec2 size;
  if (!renderer.ReadPixels(rgba, size)) return {};
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / name;
  engine::WritePng(file, rgba, size);
  std::printf("picture: %s\n", file.c_str());
  return rgba;
}

glm::ivec3 At(const std::vector<std::uint8_t>& rgba, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * kSize.x + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

TEST(MenuScreens, TheSeaChartShowsTheRouteSailedSoFarAndTheLevelInFocus) {
  engine::SetContentFolder(kContent);
  MenuRig rig(OnRoot("Menus/SelectLevelScreen"), {}, MenuRig::kCampaign);
  rig.Complete("TUTORIAL");
  rig.Complete("FIRST_WATCH");
  rig.menu().SetActive(false);
  rig.menu().SetActive(true);
  ProgressMap& map = *rig.scene["Menu/Screen/Panel/ChartWindow/Chart"].GetComponent<ProgressMap>();
  ASSERT_EQ(map.waypoints.size(), 9u);
  EXPECT_EQ(map.pathSegmentDict.size(), 8u);
  map.FocusOnWayPoint(2);
  rig.scene.RunTicks(2);
  EXPECT_EQ(map.focusedIcon()->displayState, ProgressMapIcon::State::InFocusAndUnlocked);
  EXPECT_TRUE(rig.scene["Menu/Screen/Panel/Play"].activeSelf());
  rig.scene.RunSeconds(0.5f);

  std::vector<std::uint8_t> rgba = Picture(rig.scene.world(), "select_level.png");
  if (rgba.empty()) GTEST_SKIP() << "no GLES 3 context";
  // The chart's sea is deep blue in the middle of the screen.
  const glm::ivec3 sea = At(rgba, 640, 300);
  EXPECT_GT(sea.z, sea.x);
}

}  // namespace
}  // namespace game
