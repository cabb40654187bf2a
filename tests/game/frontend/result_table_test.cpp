// The result screen's table of objectives filled from the level's score record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "game/progress/scoring_system.h"
#include "game/ui/results/display_objective_record.h"
#include "game/ui/results/level_rating_stars.h"
#include "game/ui/results/player_objectives_table.h"
#include "menu_rig.h"

namespace game {
namespace {

using Setting = PlayerObjectiveSettings::DisplaySetting;

PlayerObjectiveRecord Record(const char* name, Setting setting) {
  PlayerObjectiveRecord record;
  record.name = name;
  record.displaySetting = setting;
  return record;
}

// A level's objectives in the order they were listed: the primary ones under their heading,
// then the bonus ones under theirs, each heading only where it has rows, and the stars last;
// an objective kept off the screen has no row, and a level with nothing to show shows nothing.
TEST(ResultTable, ListsEachKindOfObjectiveUnderItsHeadingThenTheStars) {
  MenuRig rig(R"(
    name: Table
    components:
      - UITable: {}
      - PlayerObjectivesTable:
          ObjectiveRecordDisplayPrefab: {template: Results/Row}
          ObjectiveCategoryHeaderPrefab: {template: Results/Header}
          starRatingPrefab: {template: Results/Stars}
  )",
              {{"Results/Row", R"(
                  name: Row
                  components: [DisplayObjectiveRecord: {}]
                  children:
                    - {name: NameLabel, components: [UILabel: {}]}
                    - {name: ScoreRatingLabel, components: [UILabel: {}]}
                )"},
               {"Results/Header", R"(
                  name: Header
                  components: [ObjectiveCatgeoryHeader: {}]
                  children: [{name: HeaderText, components: [UILabel: {}]}]
                )"},
               {"Results/Stars", "name: Stars"}},
              MenuRig::kCatalogue, {"{name: ScoringSystem, components: [ScoringSystem: {}]}"});
  ASSERT_NE(GameSystems::ScoringSystem(), nullptr);
  auto& records = GameSystems::ScoringSystem()->currentLevelScoreRecord.objectiveRecords;
  auto rows = [&] {
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
    rig.scene.RunTicks(1);  // rows of the last showing, with no pool to keep them, are gone
    std::vector<std::string> names;
    for (engine::SceneObject* row : rig.menu().children()) names.push_back(row->name());
    return names;
  };

  records = {Record("Escort", Setting::PrimaryObjectvies), Record("Hidden", Setting::DontDisplay),
             Record("Lights", Setting::BonusObjectives),
             Record("Stop", Setting::PrimaryObjectvies)};
  EXPECT_EQ(rows(), (std::vector<std::string>{"0 Header OBJECTIVES", "1 Primary", "2 Primary",
                                              "3 Header BONUS", "4 Bonus", "5 StarRating"}));
  EXPECT_EQ(rig.scene["Menu/2 Primary"]
                .GetComponent<DisplayObjectiveRecord>()
                ->playerObjectiveRecord.name,
            "Stop");

  records = {Record("Lights", Setting::BonusObjectives)};
  EXPECT_EQ(rows(), (std::vector<std::string>{"0 Header BONUS", "1 Bonus", "2 StarRating"}));

  records = {Record("Hidden", Setting::DontDisplay)};
  EXPECT_TRUE(rows().empty()) << "no rows, and no stars";
}

// The result screen's figures follow the scoring system's records, and its level number counts
// from one; what makes no sense in the flight school is taken off its screen while it shows.
TEST(ResultLabels, ShowTheRecordsFiguresTheLevelNumberAndHideWhatTheTutorialLacks) {
  MenuRig rig(R"(
    name: Result
    children:
      - {name: Score, components: [UILabel: {}, ScoringLabel: {}]}
      - {name: Kills, components: [UILabel: {}, NumberOfKillsLabel: {}]}
      - {name: Bonus, components: [UILabel: {}, BonusScoreLabel: {}]}
      - {name: Number, components: [UILabel: {}, LevelNumber: {textBefore: MISSION, textAfter: DONE}]}
      - {name: Stars, components: [DisableForTutorial: {gameObjectToDisable: ../Number}]}
  )",
              {}, MenuRig::kCatalogue, {"{name: ScoringSystem, components: [ScoringSystem: {}]}"});
  auto text = [&](const char* name) {
    return rig.scene[std::string("Menu/") + name].GetComponent<engine::UILabel>()->text();
  };
  ScoringSystem& scoring = *GameSystems::ScoringSystem();
  scoring.currentGameScoreRecord.score = 4200;
  scoring.currentLevelScoreRecord.numberOfKills = 17;
  scoring.currentLevelScoreRecord.credits = 6;
  scoring.currentLevelScoreRecord.Bonus = 30;
  rig.manager().currentLevelIndex = 2;
  rig.menu().SetActive(false);
  rig.menu().SetActive(true);
  rig.scene.RunTicks(1);
  EXPECT_EQ(text("Score"), "4200");
  EXPECT_EQ(text("Kills"), "17");
  EXPECT_EQ(text("Bonus"), std::to_string(scoring.BonusMultiplier()) + " x 6 = 30");
  EXPECT_EQ(text("Number"), "MISSION 3 DONE");
  EXPECT_TRUE(rig.scene["Menu/Number"].activeSelf());

  rig.manager().currentLevelIndex = 0;
  rig.menu().SetActive(false);
  rig.menu().SetActive(true);
  EXPECT_FALSE(rig.scene["Menu/Number"].activeSelf()) << "the flight school";
  rig.menu().SetActive(false);
  EXPECT_TRUE(rig.scene["Menu/Number"].activeSelf()) << "given back once the screen goes";
}

// Stars on the sea chart count only what a finished level earned: a level tried and never
// finished shows none, whatever its record's quality.
TEST(ResultStars, OnTheChartALevelNeverFinishedShowsNoStars) {
  engine::SetContentFolder(engine::GameContentFolder());
  MenuRig rig(R"(
    name: Icon
    components: [ProgressMapIcon: {}]
    children:
      - name: Stars
        components:
          - LinearEnabler: {gameObjects: [One, Two, Three]}
          - LevelRatingStars: {mode: UseAssignedScoreRecord, displayBehaviour: JustDisplay}
        children: [{name: One}, {name: Two}, {name: Three}]
  )",
              {}, MenuRig::kCatalogue,
              {"{name: ScoringSystem, components: [ScoringSystem: {scoringSystemConfig: "
               "Scoring/ScoringSystemConfig}]}"});
  LevelRecord& record = rig.record("FIRST_WATCH");
  rig.menu().GetComponent<ProgressMapIcon>()->levelRecordToDisplay = &record;
  auto& stars = *rig.scene["Menu/Stars"].GetComponent<LevelRatingStars>();
  auto lit = [&] {
    int count = 0;
    for (const char* star : {"Menu/Stars/One", "Menu/Stars/Two", "Menu/Stars/Three"})
      count += rig.scene[star].activeSelf() ? 1 : 0;
    return count;
  };
  stars.scoreRecordToDisplay.executionQuality = 1;
  record.hasBeenPlayed = true;
  stars.UpdateStars();
  EXPECT_EQ(lit(), 0);
  record.hasBeenCompleted = true;
  stars.UpdateStars();
  EXPECT_EQ(lit(), 3) << "finished at full quality, all three";
}

}  // namespace
}  // namespace game
