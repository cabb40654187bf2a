// The game's own interface template, as the main scene loads it: every screen is there and
// shows, and each is drawn off screen into the test's temporary folder, to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_presenter.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/gui_system.h"
#include "game/ui/labels/assign_text_database_text_to_label.h"
#include "game/ui/results/level_rating_stars.h"
#include "game/ui/screen_manager.h"
#include "game/ui/screens/screen_object.h"

namespace game {
namespace {

using Screen = ScreenManager::ScreenTypes;

const std::filesystem::path kContent = engine::GameContentFolder();
constexpr glm::ivec2 kSize{1280, 720};

class GuiTemplateTest : public ::testing::Test {
 protected:
  GuiTemplateTest() {
    engine::SetContentFolder(kContent);
    scene.RunSeconds(1);
  }
  ScreenManager& screens() { return *ScreenManager::instance; }
  // Shows a screen without a fade and lets it settle.
  void Show(Screen type) {
    ASSERT_TRUE(scene.Eventually(1, [&] { return screens().ScreenChangeAllowed(); }));
    ASSERT_TRUE(screens().ChangeScreen(type, false));
    scene.RunSeconds(1);
  }

  engine::TestScene scene{
      "{name: GameSystems, children: [{name: GUI, template: Prefabs/Systems/GUISystem}]}"};
};

TEST_F(GuiTemplateTest, HoldsEveryRequiredScreenAndOpensOnTheTitle) {
  EXPECT_TRUE(GUISystem::instance && GUISystem::instance->isReady);
  EXPECT_EQ(screens().CheckForSetupErrors(), std::vector<std::string>{});
  EXPECT_EQ(screens().currentScreenType, Screen::Title);
  EXPECT_TRUE(screens().currentScreen()->readyToDisplay);
  for (Screen type : {Screen::Settings, Screen::HighScore, Screen::Achievements, Screen::Credits,
                      Screen::Pause, Screen::LevelCompleted, Screen::LevelFailed, Screen::Title}) {
    Show(type);
    EXPECT_EQ(screens().currentScreenType, type);
    EXPECT_TRUE(screens().currentScreen()->readyToDisplay) << engine::EnumName(type);
  }
}

// A failed flight earns no stars. Its screen still counts what the flight would have earned,
// but it must not look like the completed screen's stars: they are pale, and a line says what
// they are.
TEST_F(GuiTemplateTest, OnlyTheCompletedScreenDrawsItsStarsAsEarned) {
  for (Screen type : {Screen::LevelCompleted, Screen::LevelFailed}) {
    Show(type);
    const bool failed = type == Screen::LevelFailed;
    SCOPED_TRACE(engine::EnumName(type));
    engine::SceneObject* table = screens().currentScreen()->object().FindChild("Panel/Table");
    ASSERT_NE(table, nullptr);
    LevelRatingStars* stars = table->GetComponentInChildren<LevelRatingStars>();
    ASSERT_NE(stars, nullptr) << "the table ends in its stars";
    for (const char* star : {"Star1/Full", "Star2/Full", "Star3/Full"}) {
      engine::SceneObject* full = stars->object().FindChild(star);
      ASSERT_NE(full, nullptr) << star;
      const engine::Color colour = full->GetComponent<engine::UISprite>()->color;
      if (failed)
        EXPECT_LE(colour.a, 0.6f) << star << " is drawn as a ghost, not as a star earned";
      else
        EXPECT_EQ(colour.a, 1.0f) << star << " is drawn as earned";
    }
    bool captioned = false;
    for (auto* text : stars->object().GetComponentsInChildren<AssignTextDatabaseTextToLabel>())
      captioned |= text->fieldID == "Menu_Failed_WouldHaveEarned" && text->object().active();
    EXPECT_EQ(captioned, failed) << "only the failed screen says the stars would have been earned";
  }
}

TEST_F(GuiTemplateTest, EveryScreenDrawsOffScreen) {
  std::string error;
  std::unique_ptr<engine::HeadlessGl> gl = engine::HeadlessGl::Create(kSize, error);
  if (!gl) GTEST_SKIP() << "no GLES 3 context: " << error;
  engine::Renderer renderer(engine::Renderer::Options{kContent / "shaders"});
  ASSERT_TRUE(renderer.Initialize(error)) << error;
  engine::UiPresenter presenter;
  // The HUD's score has no scoring system to read without the main scene.
  engine::ExpectErrorLog(
      "Score Credit Counter is trying to access the currentLevelScore reocrd but it's null");
  for (Screen type : {Screen::Title, Screen::Pause, Screen::LevelCompleted, Screen::LevelFailed,
                      Screen::Credits, Screen::Loading, Screen::Ingame}) {
    Show(type);
    presenter.Present(renderer, kSize);
    renderer.Draw(scene.world(), 1, kSize);
    std::vector<std::uint8_t> rgba;
    glm::ivec2 size;
    ASSERT_TRUE(renderer.ReadPixels(rgba, size));
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / (std::string(engine::EnumName(type)) + ".png");
    ASSERT_TRUE(engine::WritePng(file, rgba, size));
    std::printf("picture: %s\n", file.c_str());
  }
}

}  // namespace
}  // namespace game
