// The campaign's own catalogue and sea chart, as a player meets them: which levels are open, what
// a click on a locked waypoint does, and where the arrows lead.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/input/key_code.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "game/frontend/progress_map/progress_map.h"
#include "game/frontend/progress_map/progress_map_game_pad_bootstrap.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "game/player/schemes/control_scheme.h"
#include "menu_rig.h"

namespace game {
namespace {

const std::filesystem::path kContent = engine::GameContentFolder();
const char* const kScoring =
    "{name: ScoringSystem, components: [ScoringSystem: {scoringSystemConfig: "
    "Scoring/ScoringSystemConfig, scoringMultiplierSystem: .}, ScoringMultiplierSystem: {}]}";
const std::string kChart = "Menu/Screen/Panel/ChartWindow/Chart";

std::string ShippedCatalogue() {
  std::ifstream file(kContent / "data/Levels/LevelCatalogue.yaml");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The level selection screen over the game's own catalogue, texts and a fresh record, with the
// keyboard and mouse chosen.
class ShippedChartTest : public ::testing::Test {
 protected:
  ShippedChartTest()
      : catalogue((engine::SetContentFolder(kContent), ShippedCatalogue())),
        rig("name: Root\ncomponents: [UIRoot: {height: 1080}]\nchildren:\n"
            "  - {name: Screen, template: Menus/SelectLevelScreen}\n",
            {}, catalogue.c_str(), {kScoring}, MenuRig::GameTexts()) {
    engine::ExpectErrorLog("no input device manager");
    rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
    Reopen();
  }

  void Reopen() {
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
    rig.scene.RunTicks(2);
  }
  ProgressMap& map() { return *rig.scene[kChart].GetComponent<ProgressMap>(); }
  ProgressMapIcon& icon(const std::string& name) {
    return *rig.scene[kChart + "/" + name].GetComponent<ProgressMapIcon>();
  }
  std::string focused() { return map().focusedIcon()->levelID; }
  // A press and release of the left button at a point of `object`, in view pixels.
  void ClickOn(engine::SceneObject& object, glm::vec3 local = glm::vec3(0)) {
    const engine::UIRoot& root = *rig.scene["Menu"].GetComponent<engine::UIRoot>();
    const glm::vec2 at = engine::UiCanvas::ToView(root, object, local);
    engine::UiEventSystem& events = engine::UiEventSystem::Get();
    events.SetScheme(engine::UiScheme::Mouse);
    events.PointerDown(at);
    events.PointerUp(at);
    rig.scene.RunTicks(1);
  }
  bool SomethingStarted() { return rig.manager().isBusy; }

  std::string catalogue;
  MenuRig rig;
};

TEST_F(ShippedChartTest, NoLevelWaitsOnTheFlightSchoolAndEachEscortOpensTheNext) {
  GameManager& manager = rig.manager();
  EXPECT_TRUE(manager.IsLevelUnlocked("TUTORIAL"));
  EXPECT_TRUE(manager.IsLevelUnlocked("FIRST_WATCH")) << "open from the first start";
  EXPECT_FALSE(manager.IsLevelUnlocked("ICE_LANE"));
  rig.record("TUTORIAL").hasBeenPlayed = true;  // left in the middle of the lesson
  EXPECT_TRUE(manager.IsLevelUnlocked("FIRST_WATCH"));
  EXPECT_FALSE(manager.IsLevelUnlocked("ICE_LANE"));
  EXPECT_FALSE(manager.IsLevelUnlocked("HOMEWARD"));

  // A pilot who never finishes the lesson, and flies every open level well, opens them all.
  for (bool opened = true; opened;) {
    opened = false;
    for (const LevelDefinition& level : manager.Levels()) {
      LevelRecord& record = rig.record(level.levelID);
      if (level.levelID == "TUTORIAL" || record.hasBeenCompleted ||
          !manager.IsLevelUnlocked(level.levelID))
        continue;
      rig.Complete(level.levelID);
      record.scoreRecord.executionQuality = 1;
      opened = true;
    }
  }
  for (const LevelDefinition& level : manager.Levels())
    EXPECT_TRUE(manager.IsLevelUnlocked(level.levelID)) << level.levelID;
}

// Before a level is chosen the line under the chart tells what it is about, whichever waypoint
// has the focus, open or locked; each of the campaign's levels has its own.
TEST_F(ShippedChartTest, TheLineUnderTheChartTellsWhatTheLevelInFocusIsAbout) {
  const auto line = [&] {
    rig.scene.RunTicks(2);
    return rig.scene["Menu/Screen/Panel/Description"].GetComponent<engine::UILabel>()->text();
  };
  std::set<std::string> told;
  for (const engine::Ref<ProgressMapIcon>& ref : map().waypoints) {
    map().FocusOnWayPoint(ref->iconIndex);
    const std::string text = line();
    EXPECT_FALSE(text.empty()) << ref->levelID;
    told.insert(text);
  }
  EXPECT_EQ(told.size(), map().waypoints.size()) << "two levels are told alike";
  map().FocusOnWayPoint(1);
  EXPECT_EQ(line(),
            "Your first escort: see a cargo ship safe to harbour. If pirates board her, the "
            "mission is lost.");
}

TEST_F(ShippedChartTest, AClickOnALockedWaypointShowsWhyAndStartsNothing) {
  ASSERT_EQ(focused(), "TUTORIAL");
  // The open sea around the waypoints is no button for the level in focus.
  ClickOn(rig.scene[kChart], glm::vec3(200, -330, 0));
  EXPECT_FALSE(SomethingStarted());

  ClickOn(rig.scene[kChart + "/IceLane"]);
  EXPECT_EQ(focused(), "ICE_LANE");
  EXPECT_EQ(icon("IceLane").displayState, ProgressMapIcon::State::InFocusButLocked);
  EXPECT_TRUE(rig.scene[kChart + "/IceLane/InFocusButLocked/Lock"].active());
  const std::string reason = rig.scene[kChart + "/IceLane/InFocusButLocked/Locked_Reason_Label"]
                                 .GetComponent<engine::UILabel>()
                                 ->text();
  EXPECT_EQ(reason, "Finish First Watch to open");
  EXPECT_FALSE(rig.scene["Menu/Screen/Panel/Play"].activeSelf());

  // Clicked again, and confirmed from the keys: still nothing starts, and the chart goes on.
  ClickOn(rig.scene[kChart + "/IceLane"]);
  engine::UiEventSystem::Get().Submit();
  rig.scene.RunTicks(1);
  EXPECT_FALSE(SomethingStarted());
  EXPECT_FALSE(map().levelSelectionTriggered);
  EXPECT_EQ(engine::UiEventSystem::Get().selected(), &rig.scene[kChart])
      << "the keys go on with the chart after a click on it";

  // Every level that a fresh record keeps locked shows its lock, and in focus its reason too.
  map().FocusOnWayPoint(0);
  for (const engine::Ref<ProgressMapIcon>& ref : map().waypoints) {
    if (rig.manager().IsLevelUnlocked(ref->levelID)) continue;
    EXPECT_TRUE(ref->object().FindChild("Locked")->FindChild("Lock")->active()) << ref->levelID;
  }
  for (const engine::Ref<ProgressMapIcon>& ref : map().waypoints) {
    if (rig.manager().IsLevelUnlocked(ref->levelID)) continue;
    map().FocusOnWayPoint(ref->iconIndex);
    engine::SceneObject& look = *ref->object().FindChild("InFocusButLocked");
    EXPECT_TRUE(look.FindChild("Lock")->active()) << ref->levelID;
    EXPECT_FALSE(
        look.FindChild("Locked_Reason_Label")->GetComponent<engine::UILabel>()->text().empty())
        << ref->levelID;
  }

  // An open level is started by a click on its waypoint in focus.
  ClickOn(rig.scene[kChart + "/FirstWatch"]);
  EXPECT_FALSE(SomethingStarted()) << "the first click only brings it into focus";
  ClickOn(rig.scene[kChart + "/FirstWatch"]);
  EXPECT_TRUE(rig.scene.Eventually(2, [&] { return SomethingStarted(); }));
  EXPECT_EQ(rig.manager().currentLevelID, "FIRST_WATCH");
}

TEST_F(ShippedChartTest, EachArrowGoesToTheNearestWaypointThatWay) {
  engine::UiEventSystem::Get().SetSelected(&rig.scene[kChart]);
  auto& bootstrap = *rig.scene[kChart].GetComponent<ProgressMapGamePadBootstrap>();
  using Key = engine::KeyCode;
  struct Move {
    const char* from;
    Key key;
    const char* to;
  };
  // Along the route, onto each side branch and back, and nothing past the ends.
  const Move moves[] = {
      {"TUTORIAL", Key::LeftArrow, "TUTORIAL"},
      {"TUTORIAL", Key::RightArrow, "FIRST_WATCH"},
      {"FIRST_WATCH", Key::RightArrow, "ICE_LANE"},
      {"ICE_LANE", Key::RightArrow, "SKY_THIEVES"},
      {"SKY_THIEVES", Key::UpArrow, "TARROW_CUT"},
      {"TARROW_CUT", Key::DownArrow, "SKY_THIEVES"},
      {"SKY_THIEVES", Key::RightArrow, "THE_FLEET"},
      {"THE_FLEET", Key::UpArrow, "LIGHTHOUSE_RUN"},
      {"LIGHTHOUSE_RUN", Key::DownArrow, "THE_FLEET"},
      {"THE_FLEET", Key::RightArrow, "WRECKERS_BAY"},
      {"WRECKERS_BAY", Key::RightArrow, "HOMEWARD"},
      {"HOMEWARD", Key::RightArrow, "HOMEWARD"},
      {"HOMEWARD", Key::LeftArrow, "WRECKERS_BAY"},
      {"WRECKERS_BAY", Key::LeftArrow, "THE_FLEET"},
      {"THE_FLEET", Key::LeftArrow, "SKY_THIEVES"},
      {"SKY_THIEVES", Key::LeftArrow, "ICE_LANE"},
      {"ICE_LANE", Key::LeftArrow, "FIRST_WATCH"},
      {"FIRST_WATCH", Key::LeftArrow, "TUTORIAL"},
  };
  for (const Move& move : moves) {
    ASSERT_EQ(focused(), move.from);
    bootstrap.OnKey(static_cast<int>(move.key));
    EXPECT_EQ(focused(), move.to) << "from " << move.from << " by " << static_cast<int>(move.key);
  }

  // Up from a waypoint with nothing above goes to the back button, and down comes back.
  map().FocusOnWayPoint(map().GetWaypointIndex("HOMEWARD"));
  bootstrap.OnKey(static_cast<int>(Key::UpArrow));
  EXPECT_EQ(focused(), "HOMEWARD");
  EXPECT_EQ(engine::UiEventSystem::Get().selected(), &rig.scene["Menu/Screen/Panel/Back"]);
  engine::UiEventSystem::Get().Navigate({0, -1});
  EXPECT_EQ(engine::UiEventSystem::Get().selected(), &rig.scene[kChart]);
}

}  // namespace
}  // namespace game
