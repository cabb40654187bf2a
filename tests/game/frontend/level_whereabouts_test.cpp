#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/localisation_helper.h"
#include "game/frontend/loading/level_title_card.h"
#include "menu_rig.h"

namespace game {
namespace {

// The campaign's first three levels in their order, the flight school earning no stars.
constexpr const char* kCampaignStart = R"(
    type: LevelStackObject
    levels:
      - {levelID: TUTORIAL, sceneFileName: Tutorial, suggestedCompletionOrder: 0,
         scoringContribution: Ignore}
      - {levelID: FIRST_WATCH, sceneFileName: FirstWatch, suggestedCompletionOrder: 1,
         unlockingCriteria: Hierarchy, prerequisiteLevelID: TUTORIAL}
      - {levelID: ICE_LANE, sceneFileName: IceLane, suggestedCompletionOrder: 2,
         unlockingCriteria: Hierarchy, prerequisiteLevelID: FIRST_WATCH}
  )";

std::string Texts() {
  return "type: TextDatabase\ndataArray:\n"
         "      - {FieldID: LevelName_TUTORIAL, English: [Flight School], Spanish: [Escuela]}\n"
         "      - {FieldID: LevelName_FIRST_WATCH, English: [First Watch]}\n"
         "      - {FieldID: LevelName_ICE_LANE, English: [Ice Lane]}\n"
         "      - {FieldID: LevelDescription_TUTORIAL, English: [Your first lesson]}\n"
         "      - {FieldID: Menu_Result_NextChart, English: [The sea chart]}\n" +
         std::string(MenuRig::kTexts).substr(std::string(MenuRig::kTexts).find("dataArray:") + 11);
}

class LevelWhereaboutsTest : public ::testing::Test {
 protected:
  std::string Label(const char* path) {
    return rig.scene[std::string("Menu/") + path].GetComponent<engine::UILabel>()->text();
  }
  void Play(const char* levelID) {
    rig.manager().currentLevelID = levelID;
    rig.manager().currentLevelIndex = rig.manager().GetLevelIndex(levelID);
    rig.scene.RunTicks(2);
  }
  // As a result screen comes up for the level just played.
  void ShowResultOf(const char* levelID) {
    Play(levelID);
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
    rig.scene.RunTicks(1);
  }

  MenuRig rig{R"(
    name: Menu
    children:
      - name: Name
        components: [UILabel: {text: authored}, AssignTextDatabaseTextToLabel: {forceUpperCase: true}, CurrentLevelTextLabel: {}]
      - name: About
        components: [UILabel: {}, CurrentLevelTextLabel: {keyPrefix: LevelDescription_}]
      - name: NextStep
        components: [ResultNextStep: {nextLabel: Next, noStarsNote: NoStars}]
        children:
          - {name: Next, components: [UILabel: {}]}
          - {name: NoStars}
  )",
              {},
              kCampaignStart,
              {},
              Texts()};
};

TEST_F(LevelWhereaboutsTest, LabelsNameTheCurrentLevelAndFollowItsChangesAndTheLanguage) {
  Play("TUTORIAL");
  EXPECT_EQ(Label("Name"), "FLIGHT SCHOOL");
  EXPECT_EQ(Label("About"), "Your first lesson");

  // A level without a description shows none, rather than the last level's.
  Play("FIRST_WATCH");
  EXPECT_EQ(Label("Name"), "FIRST WATCH");
  EXPECT_EQ(Label("About"), "");

  Play("TUTORIAL");
  LocalisationHelper::SaveToPlayerPrefs(Language::Spanish);
  GameSystems::OnLanguageChanged.Raise();
  rig.scene.RunTicks(1);
  EXPECT_EQ(Label("Name"), "ESCUELA");
}

TEST_F(LevelWhereaboutsTest, TheResultSaysWhereContinueLeadsAndWhyTheFlightSchoolHasNoStars) {
  rig.Complete("TUTORIAL");
  ShowResultOf("TUTORIAL");
  EXPECT_EQ(Label("NextStep/Next"), "First Watch");
  EXPECT_EQ(rig.manager().GetContinueLevelID(), "FIRST_WATCH");
  EXPECT_TRUE(rig.scene["Menu/NextStep/NoStars"].activeSelf());

  // Ice Lane is still locked behind First Watch: CONTINUE opens the chart, and says so.
  ShowResultOf("FIRST_WATCH");
  EXPECT_EQ(Label("NextStep/Next"), "The sea chart");
  EXPECT_EQ(rig.manager().GetContinueLevelID(), "");
  EXPECT_FALSE(rig.scene["Menu/NextStep/NoStars"].activeSelf());

  // Once the escort is recorded as won, the next look names the level it opened.
  rig.Complete("FIRST_WATCH");
  rig.scene.RunTicks(31);
  EXPECT_EQ(Label("NextStep/Next"), "Ice Lane");
}

// CONTINUE goes on only to the suggested next level, and only when it is open and the campaign
// is not all done; the last level, a locked next one or a finished campaign open the chart.
TEST_F(LevelWhereaboutsTest, ContinueLeadsOnlyToAnOpenNextLevelOfAnUnfinishedCampaign) {
  struct Case {
    std::vector<const char*> completed;
    const char* played;
    const char* next;
  };
  const Case cases[] = {
      {{"TUTORIAL"}, "TUTORIAL", "FIRST_WATCH"},
      {{}, "FIRST_WATCH", ""},  // Ice Lane still locked
      {{"TUTORIAL", "FIRST_WATCH"}, "FIRST_WATCH", "ICE_LANE"},
      {{"TUTORIAL", "FIRST_WATCH"}, "ICE_LANE", ""},  // the last level: none suggested after it
      {{"TUTORIAL", "FIRST_WATCH", "ICE_LANE"}, "TUTORIAL", ""},  // all done
  };
  for (const Case& c : cases) {
    for (const char* level : {"TUTORIAL", "FIRST_WATCH", "ICE_LANE"})
      rig.record(level).hasBeenCompleted = false;
    for (const char* level : c.completed) rig.Complete(level);
    Play(c.played);
    EXPECT_EQ(rig.manager().GetContinueLevelID(), c.next)
        << c.played << " with " << c.completed.size() << " levels done";
  }
}

// The opening title stands at full strength for its hold, then fades evenly to nothing.
TEST(LevelTitleCardTest, TheTitleHoldsThenFadesEvenlyToNothing) {
  LevelTitleCard card;
  card.holdSeconds = 4;
  card.fadeSeconds = 2;
  const struct {
    float seconds, alpha;
  } cases[] = {{0, 1}, {4, 1}, {5, 0.5f}, {6, 0}, {60, 0}};
  for (const auto& c : cases) EXPECT_NEAR(card.AlphaAt(c.seconds), c.alpha, 1e-5f) << c.seconds;
  card.fadeSeconds = 0;  // no fade: gone at once after the hold
  EXPECT_FLOAT_EQ(card.AlphaAt(4.01f), 0);
}

}  // namespace
}  // namespace game
