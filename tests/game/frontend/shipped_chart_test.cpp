// The campaign's own catalogue and sea chart, as a player meets them: which levels are open, what
// a click on a locked waypoint does, and where the arrows lead.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "game/frontend/progress_map/progress_map.h"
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

}  // namespace
}  // namespace game
