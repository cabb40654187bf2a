// The result screen's table of objectives filled from the level's score record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring_system.h"
#include "game/ui/results/display_objective_record.h"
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

}  // namespace
}  // namespace game
