#include "engine/devgui/dev_gui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/testing/game_content.h"

namespace engine {
namespace {

// A page with a counter: "Show" opens it, "Add" counts, "Back" closes it.
class CounterPage : public Component {
 public:
  bool open = false;
  int count = 0;
  void OnEnable() override {
    pass_ = DevGui::Get().AddPass(this, [this] { Draw(); });
  }
  void OnDisable() override { DevGui::Get().RemovePass(pass_); }

 private:
  void Draw() {
    DevGui& gui = DevGui::Get();
    const DevGuiStyle style;
    if (!open) {
      if (gui.Button("Show", style)) open = true;
      return;
    }
    if (gui.Button("Back", style)) open = false;
    gui.Label(fmt::format("Count: {}", count), style);
    if (gui.Button("Add", style)) ++count;
  }
  int pass_ = 0;
};
REGISTER_COMPONENT(CounterPage, Component);

TEST(DevGui, PassesLayOutEachTickAndButtonsPressedByCaptionActInTheNextPass) {
  World world;
  world.CreateScene("Overlay");
  SceneObject& object = world.CreateObject("Page");
  CounterPage& page = object.AddComponent<CounterPage>();
  world.Tick();
  DevGui& gui = DevGui::Get();
  EXPECT_TRUE(gui.Shows("Show"));
  EXPECT_FALSE(gui.Shows("Count: 0"));

  gui.Press("Show");
  world.Tick();
  EXPECT_TRUE(page.open);
  world.Tick();
  EXPECT_TRUE(gui.Shows("Count: 0"));
  gui.Press("Add");
  gui.Press("Add");  // one press per pass
  world.Tick();
  world.Tick();
  EXPECT_EQ(page.count, 2);
  world.Tick();
  EXPECT_TRUE(gui.Shows("Count: 2"));

  object.SetActive(false);
  world.Tick();
  EXPECT_TRUE(gui.shown().empty()) << "a page whose object went inactive draws nothing";
}

TEST(DevGui, APassWhoseOwnerDiesIsDroppedAndAnOwnerlessOneStays) {
  World world;
  world.CreateScene("Overlay");
  SceneObject& owner = world.CreateObject("Owner");
  int owned = 0;
  int free = 0;
  DevGui::Get().AddPass(&owner, [&] { ++owned; });
  const int id = DevGui::Get().AddPass(nullptr, [&] { ++free; });
  world.Tick();
  owner.Destroy();
  world.Tick();
  world.Tick();
  EXPECT_EQ(owned, 2) << "ran in the first two ticks, then went with its owner";
  EXPECT_EQ(free, 3);
  DevGui::Get().RemovePass(id);
  world.Tick();
  EXPECT_EQ(free, 3);
}

// The overlay drawn off screen into a small picture, over a world with an "Overlay" scene, with a
// red style for labels that stand out against any background.
class OverlayPicture : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 kSize{320, 240};

  void SetUp() override {
    std::string error;
    gl_ = HeadlessGl::Create(kSize, error);
    if (!gl_) GTEST_SKIP() << "no GLES 3 context: " << error;
    world.CreateScene("Overlay");
    renderer = std::make_unique<Renderer>(Renderer::Options{GameContentFolder() / "shaders"});
    ASSERT_TRUE(renderer->Initialize(error)) << error;
    red.background = Color::red;
    red.text = Color::red;
    red.size = 24;
  }

  /// Draws once so that the overlay learns the picture's size.
  void LearnSize() { renderer->Draw(world, 1, kSize); }
  /// Runs a tick, draws and reads the picture back.
  void Picture() {
    world.Tick();
    renderer->Draw(world, 1, kSize);
    ASSERT_TRUE(renderer->ReadPixels(pixels, size));
  }
  const std::uint8_t* At(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * size.x + x) * 4];
  }

  // The context goes last, after the renderer that draws into it.
  std::unique_ptr<HeadlessGl> gl_;
  World world;
  std::unique_ptr<Renderer> renderer;
  DevGuiStyle red;
  std::vector<std::uint8_t> pixels;
  glm::ivec2 size{0};
};

TEST_F(OverlayPicture, ALabelIsDrawnInItsColoursOverThePictureAtTheTopLeft) {
  auto green = std::make_shared<Texture>(1, 1);
  const std::uint8_t pixel[4] = {0, 255, 0, 255};
  green->SetPixels(pixel);
  DevGui::Get().AddPass(nullptr, [&] {
    DevGui::Get().SetBackground(Color::red);
    DevGui::Get().Label("WWWWWWWW", red);
    DevGui::Get().Image(green, Rect::MinMaxRect(200, 150, 260, 200), 90, {230, 175});
    DevGui::Get().FillRect(Rect::MinMaxRect(280, 20, 310, 40), Color::blue);
  });
  LearnSize();
  world.Tick();  // a new window measures itself in its first layout before it shows
  Picture();
  EXPECT_GT(At(20, 15)[0], 200);  // the label, near the top left corner
  EXPECT_LT(At(20, 15)[1], 40);
  EXPECT_LT(At(300, 220)[0], 60) << "the rest of the picture is left alone";
  EXPECT_GT(At(230, 175)[1], 200) << "a picture, turned about its centre";
  EXPECT_LT(At(230, 175)[0], 40);
  EXPECT_GT(At(295, 30)[2], 200) << "a filled rectangle";
}

TEST_F(OverlayPicture, APageThatGrowsShowsWholeInItsFirstTickAndTheCornerCanBeKeptClear) {
  int lines = 1;
  DevGui& gui = DevGui::Get();
  gui.AddPass(nullptr, [&] {
    gui.SetBackground(Color::blue);
    for (int i = 0; i < lines; ++i) gui.Label(i == 0 ? "W" : "WWWWWWWWWW", red);
  });
  LearnSize();
  Picture();
  Picture();
  ASSERT_LT(At(150, 10)[0], 60) << "one short line";

  // The page grows to six long lines: the very first picture of it shows them all, over the
  // page's own background, and the pointer is the overlay's over all of it.
  lines = 6;
  Picture();
  EXPECT_GT(At(150, 50)[0], 200) << "the second line";
  EXPECT_GT(At(150, 180)[0], 200) << "the sixth line";
  EXPECT_GE(gui.content().yMax(), 190);
  EXPECT_GE(gui.content().xMax(), 150);
  EXPECT_LT(At(300, 220)[2], 60) << "the background ends with the lines";

  // Moved down by a quarter of the height, the overlay leaves the corner above it alone.
  gui.SetTopLeft({0, 0.25f});
  lines = 1;
  Picture();
  EXPECT_LT(At(10, 30)[0], 60);
  EXPECT_LT(At(10, 30)[2], 60);
  EXPECT_GT(At(10, 75)[0], 200) << "the line starts a quarter down";
  EXPECT_GE(gui.content().yMin(), 55);
}

TEST_F(OverlayPicture, ATextBoxWritesItsLinesAsLargeAsALabelOfTheSameSize) {
  DevGuiStyle label;
  label.text = Color::green;
  label.size = 24;
  DevGuiStyle box = red;
  box.background = Color::blue;
  DevGui& gui = DevGui::Get();
  gui.AddPass(nullptr, [&] {
    gui.Label("WWWWWWWW", label);
    gui.TextBox({"WWWWWWWW"}, box, {300, 60});
  });
  LearnSize();
  world.Tick();
  Picture();
  // The rightmost pixel of each line's letters: green for the label, red for the box's line.
  int labelRight = 0;
  int boxRight = 0;
  for (int y = 0; y < kSize.y; ++y)
    for (int x = 0; x < kSize.x; ++x) {
      const std::uint8_t* p = At(x, y);
      if (p[1] > 200 && p[0] < 60) labelRight = std::max(labelRight, x);
      if (p[0] > 200 && p[2] < 60) boxRight = std::max(boxRight, x);
    }
  ASSERT_GT(labelRight, 100);
  EXPECT_NEAR(boxRight, labelRight, 8) << "the same letters at the same size are as wide";
}

TEST_F(OverlayPicture, ACaptureAtTwiceTheSizeShowsTheOverlayStretchedAndLaysOutAsBefore) {
  DevGui& gui = DevGui::Get();
  gui.AddPass(nullptr, [&] { gui.FillRect(Rect::MinMaxRect(280, 20, 310, 40), Color::blue); });
  LearnSize();
  Picture();
  std::vector<std::uint8_t> big;
  glm::ivec2 bigSize{0};
  ASSERT_TRUE(renderer->CapturePixels(world, big, bigSize, 2));
  ASSERT_EQ(bigSize, kSize * 2);
  auto blue = [&](int x, int y) {
    return static_cast<int>(big[(static_cast<std::size_t>(y) * bigSize.x + x) * 4 + 2]);
  };
  EXPECT_GT(blue(590, 60), 200) << "the rectangle where the window shows it, twice as far out";
  EXPECT_LT(blue(295, 30), 60) << "not where it would be at the window's scale";
  EXPECT_EQ(gui.viewSize(), kSize) << "the next layout is still the window's";
}

}  // namespace
}  // namespace engine
