// Plays the workshop level of the guarding objectives as it is written in the content folder:
// each float's protect target follows its health, and a sunk float fails its objective.

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/objectives/kinds/destructible_object_untouched.h"
#include "game/objectives/kinds/protect_destructible_object_objective_target.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/world/objects/destructible_object.h"
#include "workshop_scene.h"

namespace game {
namespace {

TEST(WorkshopScenes, TheGuardedFloatsReportTheirHealthAndASunkFloatFailsItsObjective) {
  WorkshopLevel level("ObjectivesGuard.yaml");
  engine::TestScene& scene = level.scene;
  ASSERT_TRUE(level.Up());
  const char* kMission = "LevelSystems/MissionManager/";
  const auto& keep = *scene[std::string(kMission) + "KeepSignal"].GetComponent<PlayerObjective>();
  const auto& leave =
      *scene[std::string(kMission) + "LeaveSurvey"].GetComponent<DestructibleObjectUntouched>();
  const auto& signal = *scene[std::string(kMission) + "KeepSignal/Signal"]
                            .GetComponent<ProtectDestructibleObjectObjectiveTarget>();
  const auto& survey = *scene[std::string(kMission) + "LeaveSurvey/Survey"]
                            .GetComponent<ProtectDestructibleObjectObjectiveTarget>();
  ASSERT_TRUE(scene.Eventually(10, [&] {
    return keep.state == ObjectiveState::InProgress && leave.state == ObjectiveState::InProgress;
  })) << "the watch starts both objectives";
  EXPECT_EQ(signal.objectiveTargetState, ObjectiveState::InProgress);
  scene.RunTicks(2);
  EXPECT_EQ(signal.progress, 1);

  auto& signalFloat = *scene["LevelObjects/SignalFloat"].GetComponent<DestructibleObject>();
  signalFloat.HitByProjectile(10);
  scene.RunTicks(2);
  EXPECT_FLOAT_EQ(signal.progress, 0.75f) << "a quarter of its health gone";
  EXPECT_FLOAT_EQ(signal.scoreRating, 0.75f);
  EXPECT_EQ(keep.state, ObjectiveState::InProgress);

  // The survey float is sunk: its target fails at once, and with it the objective to leave it
  // alone, while the other float's objective goes on.
  scene["LevelObjects/SurveyFloat"].GetComponent<DestructibleObject>()->HitByProjectile(100);
  EXPECT_TRUE(scene.Eventually(2, [&] { return leave.state == ObjectiveState::Failed; }));
  EXPECT_EQ(survey.objectiveTargetState, ObjectiveState::Failed);
  EXPECT_EQ(keep.state, ObjectiveState::InProgress);
  EXPECT_FLOAT_EQ(signal.progress, 0.75f);
}

}  // namespace
}  // namespace game
