// Draws a sample menu off screen through the renderer's UI pass and keeps the picture in the
// test's temporary folder, to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_presenter.h"

namespace engine {
namespace {

const std::filesystem::path kContent = GameContentFolder();
constexpr glm::ivec2 kSize{1280, 720};

// Returns one YAML list item for the Panel's children. The eight leading spaces must stay deeper
// than the "children:" line it is pasted under, or the menu no longer parses. name and text go in
// unescaped, so a double quote in text would end the label's string early.
std::string Button(const char* name, int y, const char* text) {
  return std::string(R"(
        - name: )") +
         name + R"(
          position: [0, )" +
         std::to_string(y) + R"(, 0]
          components:
            - UISprite: {atlas: menu, sprite: button, type: Sliced, width: 400, height: 64, borderScale: 0.5}
            - UiCollider: {}
            - UIButton: {hoverSprite: button_focus, pressedSprite: button_pressed, disabledSprite: button_disabled, hoverColor: "#FFFFFF"}
            - UIKeyNavigation: {}
          children:
            - name: Label
              components: [UILabel: {text: ")" +
         text + R"(", font: Bold, fontSize: 30, width: 360, height: 44, color: "#F2F5F7"}]
)";
}

// The four buttons stand 80 units apart and are 64 high, which leaves gaps of 16. Measured from
// the panel's middle they reach from 162 down to -142, inside its 420 units of height.
std::string Menu() {
  return R"(
name: Menu
components: [UIRoot: {}]
children:
  - name: Backdrop
    components: [UISprite: {atlas: menu, sprite: fade, width: 1280, height: 720, color: "#16324A"}]
  - name: Title
    position: [0, 250, 0]
    components:
      - UILabel: {text: "KESTLE VANTORR", font: Bold, fontSize: 80, width: 1000, height: 100,
                  spacingX: 4, effect: Shadow, effectDistance: [3, 3], effectColor: "#00000080"}
  - name: Subtitle
    position: [0, 185, 0]
    components: [UILabel: {text: "Escort the convoy through the ice. 護衛せよ", fontSize: 26, width: 900, height: 34, color: "#9FC3D9"}]
  - name: Panel
    position: [0, -60, 0]
    components: [UISprite: {atlas: menu, sprite: panel, type: Sliced, width: 480, height: 420, borderScale: 0.5}]
    children:)" +
         Button("Continue", 130, "CONTINUE") + Button("Campaign", 50, "CAMPAIGN") +
         Button("Options", -30, "OPTIONS") + Button("Quit", -110, "QUIT") + R"(
  - name: Hint
    position: [0, -330, 0]
    components: [UILabel: {text: "ENTER  select      ESC  back", fontSize: 20, width: 600, height: 26, color: "#9FC3D9"}]
)";
}

TEST(UiPicture, ASampleMenuDrawsOffScreen) {
  std::string error;
  // Declared before the renderer, so it is destroyed after it and the GL context outlives
  // everything made in it.
  std::unique_ptr<HeadlessGl> gl = HeadlessGl::Create(kSize, error);
  if (!gl) GTEST_SKIP() << "no GLES 3 context: " << error;
  SetContentFolder(kContent);
  Renderer renderer(Renderer::Options{kContent / "shaders"});
  ASSERT_TRUE(renderer.Initialize(error)) << error;
  TestScene scene(Menu());
  scene.RunTicks(2);
  // The focus on the second button, as keys would leave it.
  UiEventSystem::Get().SetScheme(UiScheme::Controller);
  UiEventSystem::Get().SetSelected(&scene["Menu/Panel/Campaign"]);
  scene.RunTicks(1);

  UiPresenter presenter;
  presenter.Present(renderer, kSize);
  renderer.Draw(scene.world(), 1, kSize);
  // The menu has 6 sprites and 7 labels, so the limit holds only while several of them share a
  // draw call.
  EXPECT_LE(presenter.batches(), 6) << "a menu is a handful of draw calls";
  std::vector<std::uint8_t> rgba;
  glm::ivec2 size;
  ASSERT_TRUE(renderer.ReadPixels(rgba, size));
  // The sample points below are fixed for 1280x720, and at() does no range check of its own.
  ASSERT_EQ(size, kSize);
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "sample_menu.png";
  ASSERT_TRUE(WritePng(file, rgba, size));
  std::printf("picture: %s\n", file.c_str());

  // Four bytes a pixel, row after row: (40, 700) starts at byte (700 * 1280 + 40) * 4 = 3584160.
  // Alpha is left out.
  auto at = [&](int x, int y) {  // pixels from the top left
    const std::size_t i = (static_cast<std::size_t>(y) * size.x + x) * 4;
    return glm::ivec3(rgba[i], rgba[i + 1], rgba[i + 2]);
  };
  // This point is 600 units left of the middle and 340 below it, clear of the hint, which reaches
  // only 300 to each side. The point compared with it, (640, 420), is the panel's centre at y -60.
  const glm::ivec3 backdrop = at(40, 700);
  EXPECT_NE(at(640, 420), backdrop) << "the panel";
  // The title's letters are light on the dark backdrop somewhere along its middle.
  int bright = 0;
  // Row 110 is 360 - 250, the title's middle. Each pixel with red above 200 adds one; the
  // backdrop's tint has a red of only 0x16, which is 22.
  for (int x = 200; x < 1080; ++x) bright += at(x, 110).x > 200;
  EXPECT_GT(bright, 50);
}

}  // namespace
}  // namespace engine
