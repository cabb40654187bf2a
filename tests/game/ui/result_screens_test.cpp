/*
 * Checks what the result screens display: percentages, lit stars and the table of objectives. The
 * table is opened with no results handed to it, so it fills itself with placeholder rows, and one
 * test then overwrites the record of such a row to see its rating redrawn. Opening the table
 * creates the rows, but their texts arrive with the next frame, which is why the tests run a tick
 * before reading them.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/ui/results/display_objective_record.h"
#include "game/ui/results/level_rating_stars.h"
#include "game/world/enablers/linear_enabler.h"

namespace game {
namespace {

using Format = PlayerObjectiveSettings::DisplayFormat;

TEST(ResultScreens, PercentagesRoundAndStayInReason) {
  const struct {
    float value;
    // 1.5 is still taken as a share and gives 150%, but 2.5 is not multiplied and gives 2%. The
    // halves 12.5 and 2.5 come out as 12 and 2, not 13 and 3, and a negative share is held at
    // zero.
    const char* text;
  } cases[] = {{0.25f, "25%"}, {1.5f, "150%"}, {2.5f, "2%"}, {-0.3f, "0%"}, {0.125f, "12%"}};
  for (const auto& c : cases)
    EXPECT_EQ(DisplayObjectiveRecord::PercentageText(c.value), c.text) << c.value;
}

// Three star segments on an enabler, as the result screens have them.
TEST(ResultScreens, EachStarEarnedLightsExactlyOneSegment) {
  engine::TestScene scene(R"(
    name: Stars
    components:
      - LinearEnabler: {gameObjects: [One, Two, Three]}
    children: [{name: One}, {name: Two}, {name: Three}]
  )");
  auto* stars = scene["Stars"].GetComponent<LinearEnabler>();
  for (int earned = 0; earned <= 3; ++earned) {
    // The rating arrives as a float, such as 0.6667 for two stars, and must light neither one
    // segment too few nor one too many.
    stars->Display(LevelRatingStars::StarValue(static_cast<float>(earned) / 3));
    int lit = 0;
    for (const char* star : {"Stars/One", "Stars/Two", "Stars/Three"})
      lit += scene[star].activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, earned);
  }
}

class ResultTableTest : public ::testing::Test {
 protected:
  ResultTableTest() {
    // The scene member is built before this body runs, so the table names templates that are
    // registered only here. It starts inactive so that a test opens it once they exist.
    scene.AddTemplate("Results/Row", R"(
      name: Row
      components: [DisplayObjectiveRecord: {}]
      children:
        - {name: NameLabel, components: [UILabel: {}]}
        - {name: ScoreRatingLabel, components: [UILabel: {}]}
    )");
    scene.AddTemplate("Results/Header", R"(
      name: Header
      components: [ObjectiveCatgeoryHeader: {}]
      children: [{name: HeaderText, components: [UILabel: {}]}]
    )");
    scene.AddTemplate("Results/Stars", "name: Stars");
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> names;
    for (engine::SceneObject* row : scene["Table"].children()) names.push_back(row->name());
    return names;
  }

  engine::TestScene scene{R"(
    - name: Table
      active: false
      components:
        - UITable: {}
        - PlayerObjectivesTable:
            ObjectiveRecordDisplayPrefab: {template: Results/Row}
            ObjectiveCategoryHeaderPrefab: {template: Results/Header}
            starRatingPrefab: {template: Results/Stars}
  )"};
};

TEST_F(ResultTableTest, OpenedOnItsOwnTheTableShowsPlaceHoldersUnderBothHeadings) {
  scene["Table"].SetActive(true);
  // One number runs on through headings, rows and stars, from 0 to 8: two headings, three
  // placeholders under each, and the stars last.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"0 Header Primary Header", "1 Primary", "2 Primary",
                                              "3 Primary", "4 Header Bonus Objectives", "5 Bonus",
                                              "6 Bonus", "7 Bonus", "8 StarRating"}));
  for (const char* label : {"Table/1 Primary/NameLabel", "Table/1 Primary/ScoreRatingLabel"})
    EXPECT_EQ(scene[label].GetComponent<engine::UILabel>()->text(), "")
        << label << ": nothing stands in before the row's first frame";
  scene.RunTicks(1);
  EXPECT_EQ(scene["Table/1 Primary/NameLabel"].GetComponent<engine::UILabel>()->text(),
            "Primary PlaceHolder 1");
  EXPECT_EQ(
      scene["Table/0 Header Primary Header/HeaderText"].GetComponent<engine::UILabel>()->text(),
      "Primary Header");

  // Opening fills the table anew, so rows left over from the first time would make 18 instead of
  // 9.
  scene["Table"].SetActive(false);
  scene["Table"].SetActive(true);
  scene.RunTicks(1);
  EXPECT_EQ(Rows().size(), 9u) << "shown again, the old rows are gone";
}

TEST_F(ResultTableTest, AFailedObjectiveShowsHowFarItGotOnlyWhenItGotSomewhere) {
  scene["Table"].SetActive(true);
  auto* row = scene["Table/1 Primary"].GetComponent<DisplayObjectiveRecord>();
  auto& rating = *scene["Table/1 Primary/ScoreRatingLabel"].GetComponent<engine::UILabel>();
  row->playerObjectiveRecord.displayFormat = Format::BooleanIfSuccessElsePercentage;
  const struct {
    bool success;
    float progress;
    // A failed objective shows its share only strictly between 0 and 1; at either end it reads
    // Failed. A success reads Completed even at 0.5.
    const char* text;
  } cases[] = {
      {false, 0.25f, "25%"}, {false, 0, "Failed"}, {false, 1, "Failed"}, {true, 0.5f, "Completed"}};
  for (const auto& c : cases) {
    row->playerObjectiveRecord.success = c.success;
    row->playerObjectiveRecord.progress = c.progress;
    scene.RunTicks(1);
    EXPECT_EQ(rating.text(), c.text) << c.progress;
    // Red is told by a green channel of zero, which must hold for the failed row showing 25% as
    // well as for those reading Failed.
    EXPECT_EQ(rating.color.g == 0, !c.success) << "red only when failed";
  }
}

}  // namespace
}  // namespace game
