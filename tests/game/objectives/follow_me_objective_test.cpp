#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/objectives/kinds/follow_me_objective_target.h"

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

}  // namespace
}  // namespace game
