#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/objectives/kinds/follow_me_objective.h"
#include "game/objectives/kinds/follow_me_objective_target.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {
namespace {

using engine::TestScene;
using Band = FollowMeObjectiveTarget::InProgressSubState;

class FollowMe : public ::testing::Test {
 protected:
  TestScene scene{R"(
    - name: Player
      components: [PlayerScript: {currentVehicle: /Heli}]
    - name: Heli
    - name: Lead
      components:
        - FollowMeObjectiveTarget: {completionType: Custom, tooCloseThreshold: 80,
                                    tooFarAwayThreshold: 400, disqualificationThreshold: 700,
                                    timeToDisqualifation: 2}
  )"};
  FollowMeObjectiveTarget& lead = *scene["Lead"].GetComponent<FollowMeObjectiveTarget>();

  void PlayerAt(float distance, float seconds = 0.1f) {
    scene["Heli"].SetPosition({0, 0, distance});
    scene.RunSeconds(seconds);
  }
};

TEST_F(FollowMe, TheBandsStartAtTheirThresholds) {
  lead.InProgress();
  scene.RunSeconds(0.5f);  // the lead sets off
  const struct {
    float distance;
    Band band;
  } cases[] = {{79, Band::TooClose},
               {80, Band::GoodDistance},
               {399, Band::GoodDistance},
               {400, Band::TooFarAway},
               {700, Band::DisqualificationInProgress}};
  for (const auto& c : cases) {
    PlayerAt(c.distance);
    EXPECT_EQ(lead.inProgressSubState, c.band) << c.distance;
  }
}

// The marker reads the band from the lesson's first frame, while the lead still waits to set
// off: a helicopter far behind is never called too close.
// The countdown waits for it to set off.
TEST_F(FollowMe, TheBandIsMeasuredWhileTheLeadWaitsToSetOff) {
  scene["Heli"].SetPosition({0, 0, 500});
  lead.InProgress();
  scene.RunTicks(2);
  EXPECT_EQ(lead.inProgressSubState, Band::TooFarAway);
  EXPECT_FLOAT_EQ(lead.distanceToPlayer, 500);
  PlayerAt(200, 0.1f);
  EXPECT_EQ(lead.inProgressSubState, Band::GoodDistance);
  PlayerAt(1000, 0.1f);
  EXPECT_EQ(lead.inProgressSubState, Band::TooFarAway) << "no countdown before it sets off";
  EXPECT_FLOAT_EQ(lead.timeRemaingToDisqualifation, 2);
  PlayerAt(1000, 0.4f);
  EXPECT_EQ(lead.inProgressSubState, Band::DisqualificationInProgress);
  EXPECT_LT(lead.timeRemaingToDisqualifation, 2);
}

// Measuring the band during the wait must not swallow the first notice: a helicopter that starts
// out too far is told so as the lead sets off, not before.
TEST_F(FollowMe, AHelicopterThatStartsTooFarIsToldSoAsTheLeadSetsOff) {
  scene["Heli"].SetPosition({0, 0, 500});
  lead.InProgress();
  scene.RunSeconds(0.4f);
  EXPECT_FALSE(lead.m_notificationCoolDownInprogress) << "nothing while it waits";
  scene.RunSeconds(0.2f);
  EXPECT_EQ(lead.inProgressSubState, Band::TooFarAway);
  EXPECT_TRUE(lead.m_notificationCoolDownInprogress) << "the first step told nothing";
}

TEST_F(FollowMe, EachReturnFromDisqualificationIsAWarningAndLingeringFails) {
  lead.InProgress();
  PlayerAt(200, 0.6f);
  EXPECT_FLOAT_EQ(lead.scoreRating, 1);  // a flawless follow so far
  for (float expected : {0.75f, 0.5f, 0.5f}) {
    PlayerAt(1000, 1);
    PlayerAt(200);
    EXPECT_FLOAT_EQ(lead.scoreRating, expected);
    EXPECT_FLOAT_EQ(lead.timeRemaingToDisqualifation, 2) << "the countdown starts again full";
  }
  PlayerAt(1000, 1.9f);
  EXPECT_EQ(lead.objectiveTargetState, ObjectiveState::InProgress);
  PlayerAt(1000, 0.2f);
  EXPECT_EQ(lead.objectiveTargetState, ObjectiveState::Failed);
}

// The flight school's follow lesson: lingering too far behind, the trainee is shown the start
// line and then the counts from 10 down to 2, each for an eleventh of the countdown, so that with
// 11 seconds to catch up each count is the whole seconds left.
TEST(FollowMeObjective, CountsDownTheSecondsLeftOnlyWhileTheLeadIsLost) {
  engine::ExpectErrorLog("Cant initialize text prefab");  // no HUD to show the lines on
  TestScene scene(R"(
    - name: Player
      components: [PlayerScript: {currentVehicle: /Heli}]
    - name: Heli
    - name: Lead
      components:
        - FollowMeObjectiveTarget: {completionType: Custom, tooCloseThreshold: 80,
                                    tooFarAwayThreshold: 400, disqualificationThreshold: 700,
                                    timeToDisqualifation: 11}
    - name: Lesson
      components:
        - InstantiateIngameText: {createPrefabEvent: OnCommand}
        - FollowMeObjective:
            objectiveTargets: [/Lead]
            localizedStartDisqualificationText: {FieldID: FollowMe_Disqualification_Start}
            localizedDisqualificationText: {FieldID: FollowMe_Disqualification}
            settings: {startTrigger: ExternalTrigger, targetRelationship: ExclusiveSingleTarget,
                       controlRelationship: ObjectiveControlsTargets}
  )");
  LocalisationHelper::SaveToPlayerPrefs(Language::English);
  TextDatabase::LoadDatabase();
  scene.RunTicks(1);
  ASSERT_TRUE(TextDatabase::IsReady());
  auto& lesson = *scene["Lesson"].GetComponent<FollowMeObjective>();
  auto& texts = *scene["Lesson"].GetComponent<InstantiateIngameText>();
  scene["Heli"].SetPosition({0, 0, 200});
  lesson.StartObjective();
  scene.RunSeconds(0.6f);

  std::vector<std::string> expected{"Get back to the launch!"};
  for (int count = 10; count >= 2; --count)
    expected.push_back("Catch up, or the lesson ends in\n" + std::to_string(count));
  EXPECT_EQ(texts.textToDisplay, expected);
  EXPECT_EQ(texts.displayTime, 0) << "nothing is counted down at a good distance";

  scene["Heli"].SetPosition({0, 0, 1000});
  scene.RunTicks(2);
  EXPECT_FLOAT_EQ(texts.displayTime, 1) << "an eleventh of the 11 seconds a line";
}

}  // namespace
}  // namespace game
