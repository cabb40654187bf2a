/*
 * Runs small inline scenes tick by tick and reads back what DevGui recorded as drawn, to check the
 * overlay's pages, the on-screen log and two time displays. Buttons are pressed by their text, and
 * ticks run before the result is read. The GameSystems object starts switched off, so an overlay
 * test has to activate it before the overlay draws. Where QLConfig::ShowDebugOverlay() is false,
 * the scene tests of the overlay check that the log is gone, or skip.
 */
#include "game/devtools/overlay/game_systems_debug_overlay.h"

#include <gtest/gtest.h>

#include "engine/devgui/dev_gui.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/core/config/ql_config.h"
#include "game/devtools/labels/debug_level_time.h"
#include "game/devtools/labels/on_gui_display_time.h"
#include "game/devtools/overlay/on_screen_log.h"
#include "game/level/stats/level_stats.h"

namespace game {
namespace {

// The overlay beside a GameSystems that starts no subsystem, as in the first frames.
constexpr const char* kMain = R"(
- name: GameSystems
  active: false
  components: [GameSystems: {enabled: false}]
- name: DebugOverlay
  components: [GameSystemsDebugOverlay: {playerLog: Log}]
  children:
    - {name: Log, active: false}
)";

// The figures beside the lines are the sizes before the bounds apply: 0.027 of the argument. 720
// lands between the bounds, while 100 and 4000 fall outside them and pin the floor of 8 and the
// ceiling of 32.
TEST(GameSystemsDebugOverlay, TextSizeFollowsThePictureWithinItsBounds) {
  EXPECT_EQ(GameSystemsDebugOverlay::BaseTextSize(720), 19);   // 19.44
  EXPECT_EQ(GameSystemsDebugOverlay::BaseTextSize(100), 8);    // 2.7
  EXPECT_EQ(GameSystemsDebugOverlay::BaseTextSize(4000), 32);  // 108
}

TEST(GameSystemsDebugOverlay, ExistsOnlyInDeveloperBuildsAndThenWalksItsPages) {
  engine::TestScene scene(kMain);
  scene.RunTicks(1);
  auto* overlay = scene["DebugOverlay"].GetComponent<GameSystemsDebugOverlay>();
  // In such a build the DebugOverlay object itself still resolves after the first tick; its
  // component and its Log child are what has gone.
  if (!QLConfig::ShowDebugOverlay()) {
    EXPECT_EQ(overlay, nullptr);
    EXPECT_EQ(scene.Find("DebugOverlay/Log"), nullptr) << "its log goes with it";
    return;
  }
  ASSERT_NE(overlay, nullptr);
  engine::DevGui& gui = engine::DevGui::Get();
  EXPECT_TRUE(gui.shown().empty()) << "nothing is drawn without the game systems";

  scene["GameSystems"].SetActive(true);
  scene.RunTicks(1);
  EXPECT_TRUE(gui.Shows("Show"));
  // Until it is opened, the overlay is this single button.
  EXPECT_EQ(gui.shown().size(), 1u);
  // The HUD's pause button, in the top left corner out to a tenth of the height, stays clear.
  EXPECT_GT(gui.content().xMin(), 0.106f * static_cast<float>(gui.viewSize().y));
  gui.Press("Show");
  // Two ticks separate each press from the next look, so that what is read is the page drawn after
  // the press and not the one before it.
  scene.RunTicks(2);
  EXPECT_TRUE(gui.Shows("DeviceInfo"));
  EXPECT_TRUE(gui.Shows("DebugLog"));
  EXPECT_FALSE(gui.Shows("Hidden"));

  gui.Press("GameManager");
  scene.RunTicks(2);
  // This has to be an ASSERT, because the next line indexes the first entry.
  ASSERT_EQ(gui.shown().size(), 1u) << "the game manager's page has only its way back";
  EXPECT_EQ(gui.shown()[0].text, "Back");

  gui.Press("Back");
  scene.RunTicks(2);
  gui.Press("PlayerManager");
  scene.RunTicks(2);
  // GameSystems is active here but its component is disabled, so no PlayerManager was started. The
  // page has to report the null instead of reading through it.
  EXPECT_TRUE(gui.Shows("GameSystems.PlayerManager is null"));

  gui.Press("Back");
  scene.RunTicks(2);
  gui.Press("HighScoreTables");
  scene.RunTicks(2);
  EXPECT_TRUE(gui.Shows("No ILeaderBoards Dependency Registered"))
      << "before the loader has registered the leaderboards";

  gui.Press("Back");
  scene.RunTicks(2);
  gui.Press("DebugLog");
  scene.RunTicks(2);
  EXPECT_TRUE(scene["DebugOverlay/Log"].active()) << "the log shows on its own page alone";
  gui.Press("Back");
  scene.RunTicks(2);
  EXPECT_FALSE(scene["DebugOverlay/Log"].active());
}

// No playerLog is given, and the log sits two levels down and is inactive. A search of direct
// children, or of active objects only, would miss it.
TEST(GameSystemsDebugOverlay, FindsItsLogAmongItsSwitchedOffChildrenWhenNoneIsGiven) {
  engine::TestScene scene(R"(
- name: GameSystems
  active: false
  components: [GameSystems: {enabled: false}]
- name: DebugOverlay
  components: [GameSystemsDebugOverlay: {}]
  children:
    - name: Panel
      children: [{name: Log, active: false, components: [OnScreenLog: {}]}]
)");
  scene.RunTicks(1);
  if (!QLConfig::ShowDebugOverlay()) {
    EXPECT_EQ(scene.Find("DebugOverlay/Panel/Log"), nullptr) << "its log goes with it";
    return;
  }
  scene["GameSystems"].SetActive(true);
  engine::DevGui& gui = engine::DevGui::Get();
  // Nothing has been drawn yet, since no tick has run with GameSystems active. The press therefore
  // has to wait for the button to appear in the ticks that follow.
  gui.Press("Show");
  scene.RunTicks(2);
  gui.Press("DebugLog");
  scene.RunTicks(2);
  EXPECT_TRUE(scene["DebugOverlay/Panel/Log"].active());
}

TEST(GameSystemsDebugOverlay, KeepsTheCameraHistoryOfALevelThatIsGone) {
  // The appended entry starts at the same indent as those of kMain, which makes it one more object
  // at the top level of the same list.
  engine::TestScene scene(std::string(kMain) + R"(
- name: LevelCamera
  tag: MainCamera
  components: [Camera: {}]
)");
  scene.RunTicks(1);
  if (!QLConfig::ShowDebugOverlay()) GTEST_SKIP() << "no overlay in this build";
  scene["GameSystems"].SetActive(true);
  engine::DevGui& gui = engine::DevGui::Get();
  gui.Press("Show");
  scene.RunTicks(2);
  gui.Press("Cameras");
  scene.RunTicks(2);
  ASSERT_TRUE(gui.Shows("LevelCamera Type/Tag: MainCamera"));
  // After this the live count has to fall to 0 while the history line stays. The history can do
  // that only with its own copy of the name and tag, not by asking the destroyed camera.
  scene["LevelCamera"].Destroy();
  scene.RunTicks(3);
  EXPECT_TRUE(gui.Shows("Total Camera Count: 0"));
  EXPECT_TRUE(gui.Shows("LevelCamera Type/Tag: MainCamera"))
      << "the history keeps the name and tag of a camera that went with its level";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(OnScreenLog, ShowsTheNewestLinesOfTheLogWhileActive) {
  engine::TestScene scene(R"(
    - name: Log
      active: false
      components: [OnScreenLog: {lines: 2}]
  )");
  // All three lines are written while the Log object is switched off, so it has to show lines
  // older than its own activation. With lines: 2 the oldest drops out, and the rest appear oldest
  // first.
  engine::log::Info("first");
  engine::log::Info("second");
  engine::log::Info("third");
  scene.RunTicks(1);
  engine::DevGui& gui = engine::DevGui::Get();
  EXPECT_TRUE(gui.shown().empty());
  scene["Log"].SetActive(true);
  scene.RunTicks(1);
  ASSERT_EQ(gui.shown().size(), 2u);
  // Searches within the text, so a drawn line may carry more than the message.
  EXPECT_NE(gui.shown()[0].text.find("second"), std::string::npos);
  EXPECT_NE(gui.shown()[1].text.find("third"), std::string::npos);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(DebugLabels, WithoutALevelTheTimeLabelStaysEmptyAndGameTimeStandsStillWhilePaused) {
  engine::TestScene scene(R"(
    - name: Time
      components: [UILabel: {}, DebugLevelTime: {}]
    - name: Clock
      components: [OnGuiDisplayTime: {}]
  )");
  // With no level loaded the label is left alone.
  scene.RunTicks(1);
  EXPECT_EQ(scene["Time"].GetComponent<engine::UILabel>()->text(), "");

  auto& clock = *scene["Clock"].GetComponent<OnGuiDisplayTime>();
  scene.RunSeconds(1);
  // One tick ran before the full second, so the clock may stand about a sixtieth above 1, which
  // the tolerance of 0.05 covers.
  const float counted = clock.currentTime;
  EXPECT_NEAR(counted, 1, 0.05f);
  engine::Time::SetTimeScale(0);
  scene.RunSeconds(1);
  // Exact equality is meant: at time scale 0 the scene still ticks, but not even a fraction may be
  // added. The label goes on being drawn with the same number.
  EXPECT_EQ(clock.currentTime, counted);
  EXPECT_TRUE(engine::DevGui::Get().Shows(fmt::format("Game Time: {}", counted)));
}

}  // namespace
}  // namespace game
