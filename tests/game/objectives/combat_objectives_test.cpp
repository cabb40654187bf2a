#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/objectives/kinds/destroy_all_enemies_objective.h"
#include "game/objectives/kinds/no_warnings_objective.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {
namespace {

using engine::TestScene;

TEST(NoWarningsObjective, OnlyAFlawlessFirstTargetPasses) {
  for (float rating : {1.0f, 0.999f}) {
    TestScene scene(R"(
      name: O
      components:
        - NoWarningsObjective:
            objectiveTargets: [T]
            settings: {scoreRatingCalculation: CustomOverride, progressCalculation: CustomOverride,
                       successCriteria: ScoreRating, startTrigger: ExternalTrigger}
      children: [{name: T, components: [PlayerObjectiveTarget]}]
    )");
    auto& objective = *scene["O"].GetComponent<NoWarningsObjective>();
    scene["O/T"].GetComponent<PlayerObjectiveTarget>()->scoreRating = rating;
    scene.RunTicks(1);
    objective.EvaluateOutcome();
    const float expected = rating == 1.0f ? 1.0f : 0.0f;
    EXPECT_FLOAT_EQ(objective.ExecutionQuality(), expected) << rating;
    EXPECT_FLOAT_EQ(objective.Progress(), expected) << rating;
    EXPECT_EQ(objective.Success(), rating == 1.0f);
  }
}

TEST(DestroyAllEnemiesObjective, WithNoEnemySpawnedNothingWasMissedUnlessItFailed) {
  TestScene scene(R"(
    - name: Clear
      components: [DestroyAllEnemiesObjective: {settings: {scoreRatingCalculation: CustomOverride,
                                                           startTrigger: ExternalTrigger}}]
    - name: Lost
      components: [DestroyAllEnemiesObjective: {settings: {scoreRatingCalculation: CustomOverride,
                                                           startTrigger: ExternalTrigger}}]
  )");
  auto& clear = *scene["Clear"].GetComponent<DestroyAllEnemiesObjective>();
  auto& lost = *scene["Lost"].GetComponent<DestroyAllEnemiesObjective>();
  lost.state = ObjectiveState::Failed;
  clear.EvaluateOutcome();
  lost.EvaluateOutcome();
  EXPECT_FLOAT_EQ(clear.ExecutionQuality(), 1);
  EXPECT_FLOAT_EQ(lost.ExecutionQuality(), 0);
}

}  // namespace
}  // namespace game
