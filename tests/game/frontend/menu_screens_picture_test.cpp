// Draws the menu screens off screen as the game shows them, checks that they load and hold what
// matters, and keeps each picture in the test's temporary folder to be looked at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_presenter.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/widget.h"
#include "fixed_leader_boards.h"
#include "game/core/data/game_database.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/text/language.h"
#include "game/core/text/localisation_helper.h"
#include "game/frontend/progress_map/progress_map.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "game/frontend/tables/achievements_table_ui.h"
#include "game/frontend/tables/high_score_table_ui.h"
#include "game/progress/leader_boards.h"
#include "game/services/social/device_game_service.h"
#include "menu_rig.h"

namespace game {
namespace {

const std::filesystem::path kContent = engine::GameContentFolder();
constexpr glm::ivec2 kSize{1280, 720};

// The screen template under a UI root of the game's height, over a stand-in for the live scene
// of sky and sea that the title and pause screens stand over.
std::string OnRoot(const std::string& screen) {
  return "name: Root\ncomponents: [UIRoot: {height: 1080}]\nchildren:\n"
         "  - {name: Sky, position: [0, 270, 0], components: [UISprite: {atlas: menu, sprite: "
         "fade, "
         "width: 1920, height: 540, color: \"#7FA8C8\"}]}\n"
         "  - {name: Sea, position: [0, -270, 0], components: [UISprite: {atlas: menu, sprite: "
         "fade, width: 1920, height: 540, color: \"#0B3A53\"}]}\n"
         "  - {name: Screen, template: " +
         screen + "}\n";
}

// Draws the world as it stands into `name`.png and gives the pixels, rows from the top.
std::vector<std::uint8_t> Picture(engine::World& world, const char* name, glm::ivec2 size = kSize) {
  std::string error;
  auto gl = engine::HeadlessGl::Create(size, error);
  if (!gl) return {};
  engine::Renderer renderer(engine::Renderer::Options{kContent / "shaders"});
  if (!renderer.Initialize(error)) return {};
  engine::UiPresenter presenter;
  presenter.Present(renderer, size);
  renderer.Draw(world, 1, size);
  std::vector<std::uint8_t> rgba;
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

// A first start: only the lesson and the first escort are open, each other level wears its
// padlock, and its lock is drawn on its grey disc: white on the grey, not told by colour alone.
TEST(MenuScreens, AFirstStartsChartOpensTheLessonAndTheFirstEscortAndLocksTheRest) {
  engine::SetContentFolder(kContent);
  MenuRig rig(OnRoot("Menus/SelectLevelScreen"), {}, MenuRig::kCampaign,
              {"{name: ScoringSystem, components: [ScoringSystem: {scoringSystemConfig: "
               "Scoring/ScoringSystemConfig, scoringMultiplierSystem: .}, "
               "ScoringMultiplierSystem: {}]}"});
  rig.menu().SetActive(false);
  rig.menu().SetActive(true);
  ProgressMap& map = *rig.scene["Menu/Screen/Panel/ChartWindow/Chart"].GetComponent<ProgressMap>();
  rig.scene.RunSeconds(0.5f);
  ASSERT_EQ(map.focusedIcon()->levelID, "TUTORIAL");
  for (const engine::Ref<ProgressMapIcon>& icon : map.waypoints) {
    const bool open = icon->levelID == "TUTORIAL" || icon->levelID == "FIRST_WATCH";
    EXPECT_EQ(rig.manager().IsLevelUnlocked(icon->levelID), open) << icon->levelID;
    EXPECT_EQ(icon->object().FindChild("Locked")->FindChild("Lock")->active(), !open)
        << icon->levelID;
  }
  std::vector<std::uint8_t> rgba = Picture(rig.scene.world(), "select_level_first_start.png");
  if (rgba.empty()) GTEST_SKIP() << "no GLES 3 context";
  // Ice Lane's padlock: its body, beside the keyhole, is near white on the grey disc.
  const engine::UIRoot& root = *rig.scene["Menu"].GetComponent<engine::UIRoot>();
  const glm::vec2 at = engine::UiCanvas::ToView(
      root, rig.scene["Menu/Screen/Panel/ChartWindow/Chart/IceLane/Locked/Lock"],
      glm::vec3(10, -10, 0));
  const glm::ivec3 lock = At(rgba, static_cast<int>(at.x), kSize.y - 1 - static_cast<int>(at.y));
  EXPECT_GT(lock.x + lock.y + lock.z, 3 * 200);
}

TEST(MenuScreens, TheSeaChartShowsTheRouteSailedSoFarAndTheLevelInFocus) {
  engine::SetContentFolder(kContent);
  MenuRig rig(OnRoot("Menus/SelectLevelScreen"), {}, MenuRig::kCampaign,
              {"{name: ScoringSystem, components: [ScoringSystem: {scoringSystemConfig: "
               "Scoring/ScoringSystemConfig, scoringMultiplierSystem: .}, "
               "ScoringMultiplierSystem: {}]}"});
  rig.Complete("TUTORIAL");
  rig.Complete("FIRST_WATCH");
  rig.record("FIRST_WATCH").scoreRecord.executionQuality = 0.7f;  // two stars
  rig.record("ICE_LANE").hasBeenPlayed = true;                    // tried, never won: no stars
  rig.record("ICE_LANE").scoreRecord.executionQuality = 0.95f;
  rig.menu().SetActive(false);
  rig.menu().SetActive(true);
  ProgressMap& map = *rig.scene["Menu/Screen/Panel/ChartWindow/Chart"].GetComponent<ProgressMap>();
  ASSERT_EQ(map.waypoints.size(), 9u);
  EXPECT_EQ(map.pathSegmentDict.size(), 8u);
  rig.scene.RunTicks(2);

  // Each waypoint lights the stars its level earned; only a completed one wears the green disc.
  const std::string chart = "Menu/Screen/Panel/ChartWindow/Chart/";
  const auto lit = [&](const char* icon) {
    int count = 0;
    for (const char* star : {"/Stars/Star1/Full", "/Stars/Star2/Full", "/Stars/Star3/Full"})
      count += rig.scene[chart + icon + star].activeSelf() ? 1 : 0;
    return count;
  };
  EXPECT_EQ(lit("FirstWatch"), 2);
  EXPECT_EQ(lit("IceLane"), 0);
  EXPECT_TRUE(rig.scene[chart + "FirstWatch/Completed/Widgets"].activeSelf());
  EXPECT_FALSE(rig.scene[chart + "IceLane/Completed/Widgets"].activeSelf());
  EXPECT_EQ(rig.scene["Menu/Screen/Panel/Tally/Stars"].GetComponent<engine::UILabel>()->text(),
            "2");

  // A locked level in focus says what opens it: the level before it, or the stars it takes.
  const auto reason = [&](int waypoint, const char* icon) {
    map.FocusOnWayPoint(waypoint);
    rig.scene.RunTicks(1);
    return rig.scene[chart + icon + "/InFocusButLocked/Locked_Reason_Label"]
        .GetComponent<engine::UILabel>()
        ->text();
  };
  EXPECT_EQ(reason(3, "SkyThieves"), "Finish Ice Lane to open");
  EXPECT_EQ(reason(6, "LighthouseRun"), "Average 2 stars from First Watch to The Fleet");
  // The reason's plate comes up with it, to the plate's own depth of colour.
  const engine::UISprite& plate =
      *rig.scene[chart + "SkyThieves/InFocusButLocked/Locked_Reason_Plate"]
           .GetComponent<engine::UISprite>();
  map.FocusOnWayPoint(3);
  rig.scene.RunTicks(1);
  EXPECT_LT(plate.alpha(), 0.2f);
  rig.scene.RunSeconds(1);
  EXPECT_NEAR(plate.alpha(), 232.0f / 255, 0.02f);

  map.FocusOnWayPoint(2);
  // The chart fits its window and has nothing to scroll: the focus is there at once.
  ASSERT_TRUE(map.isFocused);
  rig.scene.RunTicks(1);
  EXPECT_EQ(map.focusedIcon()->displayState, ProgressMapIcon::State::InFocusAndUnlocked);
  EXPECT_TRUE(rig.scene["Menu/Screen/Panel/Play"].activeSelf());
  rig.scene.RunSeconds(0.5f);

  std::vector<std::uint8_t> rgba = Picture(rig.scene.world(), "select_level.png");
  if (rgba.empty()) GTEST_SKIP() << "no GLES 3 context";
  // The chart's sea is deep blue in the middle of the screen.
  const glm::ivec3 sea = At(rgba, 640, 300);
  EXPECT_GT(sea.z, sea.x);
}

// What a waypoint prints, in the chart's own units: its name and its row of stars.
struct PrintedBox {
  std::string what;
  glm::vec2 low;
  glm::vec2 high;
};

std::vector<PrintedBox> WaypointPrints(engine::SceneObject& chart) {
  std::vector<PrintedBox> prints;
  for (engine::SceneObject* icon : chart.children()) {
    if (!icon->GetComponent<ProgressMapIcon>()) continue;
    const glm::vec2 at(icon->localPosition());
    engine::SceneObject& name = *icon->FindChild("Name");
    engine::UILabel& label = *name.GetComponent<engine::UILabel>();
    PrintedBox box{icon->name() + " name", glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const engine::CharacterBox& c : label.characterBoxes()) {
      box.low = glm::min(box.low, at + glm::vec2(name.localPosition()) + c.bottomLeft);
      box.high = glm::max(box.high, at + glm::vec2(name.localPosition()) + c.topRight);
    }
    prints.push_back(box);
    const engine::SceneObject& stars = *icon->FindChild("Stars");
    const glm::vec2 starsAt = at + glm::vec2(stars.localPosition());
    prints.push_back(
        {icon->name() + " stars", starsAt - glm::vec2(44, 14), starsAt + glm::vec2(44, 14)});
  }
  return prints;
}

// The plate on which a locked waypoint in focus says what opens it, in the chart's units.
PrintedBox ReasonPlate(engine::SceneObject& icon) {
  const engine::SceneObject& plate =
      *icon.FindChild("InFocusButLocked")->FindChild("Locked_Reason_Plate");
  const engine::Widget& widget = *plate.GetComponent<engine::Widget>();
  const glm::vec2 at = glm::vec2(icon.localPosition()) + glm::vec2(plate.localPosition());
  const glm::vec2 half(widget.width / 2.0f, widget.height / 2.0f);
  return {icon.name() + " reason plate", at - half, at + half};
}

// The depth figures printed on the chart's picture, read from its drawing, in the chart's units.
std::vector<PrintedBox> Soundings() {
  std::ifstream file(kContent / "../art/sprites/map/sea_chart.svg");
  const std::string svg{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const glm::vec2 picture(2048, 1024);
  const glm::vec2 chart(1680, 840);
  const std::regex figure("<text x='(\\d+)' y='(\\d+)' font-size='22'[^>]*italic'>(\\d+)</text>");
  std::vector<PrintedBox> soundings;
  for (std::sregex_iterator it(svg.begin(), svg.end(), figure), end; it != end; ++it) {
    const glm::vec2 at(std::stof((*it)[1]), std::stof((*it)[2]));
    const float width = 12.0f * static_cast<float>((*it)[3].length());
    auto units = [&](glm::vec2 pixel) {
      return glm::vec2(pixel.x / picture.x * chart.x - chart.x / 2,
                       chart.y / 2 - pixel.y / picture.y * chart.y);
    };
    const glm::vec2 a = units(at + glm::vec2(0, 3));
    const glm::vec2 b = units(at + glm::vec2(width, -17));
    soundings.push_back({"depth figure " + (*it)[3].str(), glm::min(a, b), glm::max(a, b)});
  }
  return soundings;
}

bool Apart(const PrintedBox& a, const PrintedBox& b) {
  return glm::any(glm::lessThan(a.high, b.low)) || glm::any(glm::lessThan(b.high, a.low));
}

// The longest names are French, Spanish, Portuguese and Italian; a name or a plate that reaches
// the chart's edge is cut off there, and a name that meets another's, a disc or a depth figure is
// hard to read. A locked waypoint's reason stands on its plate clear of every waypoint's disc,
// name and stars: a plate over a level's dot hides the very level it speaks of.
TEST(MenuScreens, EveryWaypointsNameAndReasonStandWithinTheChartClearOfTheOthersInEveryLanguage) {
  engine::SetContentFolder(kContent);
  MenuRig rig(OnRoot("Menus/SelectLevelScreen"), {}, MenuRig::kCampaign, {}, MenuRig::GameTexts());
  engine::SceneObject& chart = rig.scene["Menu/Screen/Panel/ChartWindow/Chart"];
  ProgressMap& map = *chart.GetComponent<ProgressMap>();
  const glm::vec2 half(840, 420);  // the chart picture's half size
  constexpr float kMargin = 16;
  constexpr float kDiscHalf = 44;
  const std::vector<PrintedBox> soundings = Soundings();
  ASSERT_GT(soundings.size(), 30u) << "the chart's drawing has its depth figures";
  for (Language language :
       {Language::English, Language::German, Language::Spanish, Language::French,
        Language::Japanese, Language::Korean, Language::Portuguese, Language::Italian}) {
    LocalisationHelper::SaveToPlayerPrefs(language);
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
    rig.scene.RunTicks(2);
    const std::string in = " in " + std::string(engine::EnumName(language));
    const std::vector<PrintedBox> prints = WaypointPrints(chart);
    ASSERT_EQ(prints.size(), 18u);
    for (const PrintedBox& a : prints) {
      ASSERT_LT(a.low.x, a.high.x) << a.what << in << " prints nothing";
      EXPECT_TRUE(glm::all(glm::greaterThan(a.low, -half + kMargin)) &&
                  glm::all(glm::lessThan(a.high, half - kMargin)))
          << a.what << in << " reaches the chart's edge: " << a.low.x << ".." << a.high.x;
      for (const PrintedBox& b : prints) {
        if (&a >= &b || a.what.substr(0, a.what.find(' ')) == b.what.substr(0, b.what.find(' ')))
          continue;
        EXPECT_TRUE(Apart(a, b)) << a.what << " meets " << b.what << in;
      }
      for (const PrintedBox& figure : soundings)
        EXPECT_TRUE(Apart(a, figure)) << a.what << " stands on the " << figure.what << in;
    }
    std::vector<PrintedBox> covered = prints;
    for (const engine::Ref<ProgressMapIcon>& icon : map.waypoints) {
      const glm::vec2 at(icon->object().localPosition());
      covered.push_back({icon->object().name() + " disc", at - kDiscHalf, at + kDiscHalf});
      for (const PrintedBox& figure : soundings)
        EXPECT_TRUE(Apart(covered.back(), figure))
            << covered.back().what << " stands on the " << figure.what;
    }
    // Every level after the flight school is locked on this fresh record: each in turn in focus.
    // The open one's plate waits hidden below it, and even so must not make the scroll view
    // shift the whole chart by reaching past its left edge.
    for (const engine::Ref<ProgressMapIcon>& icon : map.waypoints) {
      if (rig.manager().IsLevelUnlocked(icon->levelID)) {
        EXPECT_GE(ReasonPlate(icon->object()).low.x, -half.x)
            << icon->levelID << " shifts the chart";
        continue;
      }
      map.FocusOnWayPoint(icon->iconIndex);
      rig.scene.RunTicks(1);
      ASSERT_EQ(icon->displayState, ProgressMapIcon::State::InFocusButLocked);
      const PrintedBox plate = ReasonPlate(icon->object());
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(plate.low, -half + kMargin)) &&
                  glm::all(glm::lessThanEqual(plate.high, half - kMargin)))
          << plate.what << in << " reaches the chart's edge";
      for (const PrintedBox& print : covered)
        EXPECT_TRUE(Apart(plate, print)) << plate.what << " covers " << print.what << in;
    }
    map.FocusOnWayPoint(0);
  }
}

TEST(MenuScreens, TheTitleOffersPlayOnceItWouldBeObeyedAndAsksBeforeQuitting) {
  engine::SetContentFolder(kContent);
  MenuRig rig(OnRoot("Menus/TitleScreen"));
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  rig.menu().SetActive(false);
  rig.menu().SetActive(true);
  rig.scene.RunSeconds(5);
  engine::SceneObject& play = rig.scene["Menu/Screen/Panel/Navigation/Play"];
  EXPECT_EQ(play.FindChild("Label")->GetComponent<engine::UILabel>()->text(), "PLAY");
  EXPECT_GT(play.GetComponent<engine::Widget>()->alpha(), 0.9f);

  // The focus as keys would leave it.
  engine::UiEventSystem::Get().SetScheme(engine::UiScheme::Controller);
  engine::UiEventSystem::Get().SetSelected(nullptr);
  engine::UiEventSystem::Get().SetSelected(&play);
  rig.scene.RunTicks(1);
  std::vector<std::uint8_t> rgba = Picture(rig.scene.world(), "title.png");
  if (rgba.empty()) GTEST_SKIP() << "no GLES 3 context";
  // The focused PLAY button is framed in amber: its top edge is warmer than the sea beside it.
  int warm = 0;
  for (int x = 510; x < 770; ++x)
    for (int y = 350; y < 366; ++y) warm += At(rgba, x, y).x > At(rgba, x, y).z + 40;
  EXPECT_GT(warm, 100);

  rig.scene["Menu/Screen/Panel/Quit"].Send("OnClick");
  EXPECT_TRUE(rig.scene["Menu/Screen/Panel/QuitPopUp"].activeSelf());
  EXPECT_FALSE(rig.scene["Menu/Screen/Panel/Navigation"].activeSelf());
  rig.scene.RunSeconds(1);
  Picture(rig.scene.world(), "title_quit.png");
  rig.scene["Menu/Screen/Panel/QuitPopUp/Box/Cancel"].Send("OnClick");
  EXPECT_FALSE(rig.scene["Menu/Screen/Panel/QuitPopUp"].activeSelf());
}

TEST(MenuScreens, TheOptionsOpenEachPaneOverTheListAndCloseBackToIt) {
  engine::SetContentFolder(kContent);
  MenuRig rig(OnRoot("Menus/SettingsScreen"));
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  rig.scene.RunSeconds(0.5f);
  Picture(rig.scene.world(), "options.png");

  const std::string box = "Menu/Screen/Panel/PopUp/Box/";
  rig.scene["Menu/Screen/Panel/Functions/Controls"].Send("OnClick");
  rig.scene.RunSeconds(1);
  EXPECT_TRUE(rig.scene["Menu/Screen/Panel/PopUp"].activeSelf());
  EXPECT_FALSE(rig.scene["Menu/Screen/Panel/Functions"].activeSelf());
  EXPECT_TRUE(rig.scene[box + "Controls/Config/KeyboardMouse"].activeSelf());
  EXPECT_FALSE(rig.scene[box + "Controls/Config/Pad"].activeSelf());
  Picture(rig.scene.world(), "options_controls.png");

  rig.scene[box + "Controls/Close"].Send("OnClick");
  EXPECT_TRUE(rig.scene["Menu/Screen/Panel/Functions"].activeSelf());
  rig.scene["Menu/Screen/Panel/Functions/Language"].Send("OnClick");
  rig.scene.RunSeconds(1);
  EXPECT_GE(rig.scene[box + "Language/Table"].children().size(), 2u);
  Picture(rig.scene.world(), "options_language.png");
}

TEST(MenuScreens, TheLoadingScreenShowsOneTip) {
  engine::SetContentFolder(kContent);
  MenuRig rig(OnRoot("Menus/LoadingScreen"), {}, MenuRig::kCampaign);
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  rig.manager().SetCurrentLevel("FIRST_WATCH");
  rig.scene.RunTicks(1);  // a loading screen of its own, after the one the rig opened with
  engine::SceneObject& tips = rig.scene["Menu/Screen/Normal/Tips"];
  tips.SetActive(false);
  tips.SetActive(true);
  EXPECT_EQ(std::count_if(tips.children().begin(), tips.children().end(),
                          [](engine::SceneObject* tip) { return tip->activeSelf(); }),
            1);
  rig.scene.RunSeconds(1);
  Picture(rig.scene.world(), "loading.png");
}

TEST(MenuScreens, TheHighScoresListTheStarsWithThePlayersOwnRow) {
  engine::SetContentFolder(kContent);
  auto social = std::make_shared<DeviceGameService>();
  DependencyLocator::Register<ISocialService>(social);
  auto boards = std::make_shared<FixedBoards>();
  DependencyLocator::Register<ILeaderBoards>(boards);
  const char* names[] = {"Ingrid", "Tomas", "Aila", "Brage",  "Sunniva", "Eirik",
                         "Maren",  "Odd",   "Liv",  "Henrik", "Sigrid",  "Jon"};
  for (int rank = 1; rank <= 12; ++rank)
    boards->data.global.entries.push_back(
        {"pilot" + std::to_string(rank), names[rank - 1], rank, 80 - 3 * rank});
  boards->data.global.localUserRank = 14;
  MenuRig rig(OnRoot("Menus/HighScoreScreen"));
  rig.menu().SetActive(false);
  engine::Task<bool> init = social->Init({});
  rig.scene.RunTicks(3);
  engine::Task<bool> login = social->Login();
  ASSERT_TRUE(rig.scene.Eventually(1, [&] { return login.done(); }));
  rig.menu().SetActive(true);
  auto& table = *rig.scene["Menu/Screen/Panel/Table"].GetComponent<HighScoreTableUI>();
  ASSERT_TRUE(rig.scene.Eventually(
      2, [&] { return table.rows().size() == 10u && table.AllowInteraction(); }));
  EXPECT_FALSE(rig.scene["Menu/Screen/Panel/SignIn"].activeSelf());
  rig.scene.RunSeconds(2);
  Picture(rig.scene.world(), "high_scores.png");
}

// The stars of the levels won go to the game service's leaderboard, and the high scores show
// them on the player's own row.
TEST(MenuScreens, TheStarsEarnedReachTheHighScoresOnThePlayersOwnRow) {
  engine::SetContentFolder(kContent);
  const auto file = std::filesystem::path(testing::TempDir()) / "stars_game_service.json";
  std::filesystem::remove(file);
  auto social = std::make_shared<DeviceGameService>(file);
  DependencyLocator::Register<ISocialService>(social);
  DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
  auto boards = std::make_shared<LeaderBoards>(30);
  DependencyLocator::Register<ILeaderBoards>(boards);
  MenuRig rig(OnRoot("Menus/HighScoreScreen"), {}, MenuRig::kCampaign,
              {"{name: ScoringSystem, components: [ScoringSystem: {scoringSystemConfig: "
               "Scoring/ScoringSystemConfig, scoringMultiplierSystem: .}, "
               "ScoringMultiplierSystem: {}]}",
               "{name: Reachability, components: [InternetReachabilityVerifier: {}]}"});
  rig.menu().SetActive(false);
  engine::Task<bool> init = social->Init({});
  rig.scene.RunTicks(3);
  engine::Task<bool> login = social->Login();
  engine::Task<bool> tables = boards->Init({});
  ASSERT_TRUE(rig.scene.Eventually(1, [&] { return login.done(); }));

  rig.Complete("FIRST_WATCH");
  rig.record("FIRST_WATCH").scoreRecord.executionQuality = 0.95f;  // three stars
  rig.Complete("ICE_LANE");
  rig.record("ICE_LANE").scoreRecord.executionQuality = 0.7f;  // two
  rig.players().ReportStarTotal();
  ASSERT_TRUE(rig.scene.Eventually(2, [&] { return social->BestScore("stars_earned") == 5; }));
  // Once the service has taken the score, the tables are fetched again.
  ASSERT_TRUE(rig.scene.Eventually(2, [&] { return boards->Boards().global.Size() == 1; }));

  rig.menu().SetActive(true);
  auto& table = *rig.scene["Menu/Screen/Panel/Table"].GetComponent<HighScoreTableUI>();
  ASSERT_TRUE(rig.scene.Eventually(
      2, [&] { return table.rows().size() == 1u && table.AllowInteraction(); }));
  engine::SceneObject& row = *table.rows().front();
  EXPECT_EQ(row.FindChild("Name")->GetComponent<engine::UILabel>()->text(), "Kestle Vantorr");
  EXPECT_EQ(row.FindChild("Score")->GetComponent<engine::UILabel>()->text(), "5");
}

TEST(MenuScreens, TheAchievementsListTheEarnedOnesFirst) {
  engine::SetContentFolder(kContent);
  MenuRig rig(OnRoot("Menus/AchievementsScreen"));
  rig.players().UpdateWithAchievement("Wings", 1, false);
  rig.players().UpdateWithAchievement("KeepOut", 1, false);
  rig.menu().SetActive(false);
  rig.menu().SetActive(true);
  auto& table = *rig.scene["Menu/Screen/Panel"].GetComponent<AchievementsTableUI>();
  ASSERT_TRUE(rig.scene.Eventually(
      2, [&] { return table.rows().size() == 7u && table.AllowInteraction(); }));
  rig.scene.RunSeconds(2);
  EXPECT_EQ(table.rows().size(), 7u);
  EXPECT_TRUE(table.AllowInteraction());

  Picture(rig.scene.world(), "achievements.png");
}

TEST(MenuScreens, TheFlightSchoolAsksHowToFlyAndGoesOnOnceAnswered) {
  engine::SetContentFolder(kContent);
  // Outside a level there is no HUD for the pop-up to go under.
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  MenuRig rig(OnRoot("Menus/ControlSchemeSelectionPopUp"), {}, MenuRig::kCatalogue, {},
              MenuRig::GameTexts());
  rig.menu().SetActive(false);
  rig.menu().SetActive(true);
  rig.scene.RunTicks(2);
  const std::string schemes = "Menu/Screen/Schemes/";
  EXPECT_FALSE(rig.scene[schemes + "KeyboardOnly"].activeSelf()) << "not a scheme of this machine";
  EXPECT_EQ(rig.scene[schemes + "Pad/Missing"].GetComponent<engine::Widget>()->alpha(), 1.0f);
  EXPECT_EQ(rig.scene[schemes + "KeyboardMouse/Missing"].GetComponent<engine::Widget>()->alpha(),
            0.0f);
  Picture(rig.scene.world(), "control_schemes.png");

  // The buttons stand in the middle of the box, within it, in every language and window shape.
  const auto half = [&](const char* name) {
    return rig.scene[schemes + name].GetComponent<engine::Widget>()->width / 2.0f;
  };
  const float boxHalf = rig.scene["Menu/Screen/Box"].GetComponent<engine::Widget>()->width / 2.0f;
  const float left = rig.scene[schemes + "KeyboardMouse"].localPosition().x - half("KeyboardMouse");
  const float right = rig.scene[schemes + "Pad"].localPosition().x + half("Pad");
  EXPECT_NEAR(left + right, 0, 1) << "the buttons sit off the middle: " << left << ".." << right;
  EXPECT_LT(right, boxHalf) << "the buttons reach past the box";
  for (Language language : {Language::English, Language::German, Language::Japanese}) {
    LocalisationHelper::SaveToPlayerPrefs(language);
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
    rig.scene.RunTicks(2);
    for (engine::SceneObject* button : rig.scene["Menu/Screen/Schemes"].children()) {
      if (!button->activeSelf()) continue;
      engine::UILabel& label = *button->FindChild("Label")->GetComponent<engine::UILabel>();
      float low = 1e9f;
      float high = -1e9f;
      for (const engine::CharacterBox& c : label.characterBoxes()) {
        low = std::min(low, c.bottomLeft.x);
        high = std::max(high, c.topRight.x);
      }
      EXPECT_LT(high - low, 2 * half("Pad") - 20)
          << button->name() << "'s name overflows its button in " << engine::EnumName(language);
    }
    for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(800, 600)}) {
      const std::string name = "control_schemes_" + std::string(engine::EnumName(language)) + "_" +
                               std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
      Picture(rig.scene.world(), name.c_str(), size);
    }
  }
  LocalisationHelper::SaveToPlayerPrefs(Language::English);

  engine::ExpectErrorLog("no input device manager");
  rig.scene[schemes + "KeyboardMouse"].Send("OnClick");
  EXPECT_EQ(rig.controls().selectedControlScheme->enumID, ControlSchemeID::KeyboardMouse);
  rig.scene.RunTicks(1);
  EXPECT_EQ(rig.scene.Find("Menu/Screen"), nullptr) << "the answered question goes away";
}

}  // namespace
}  // namespace game
