/*
 * Checks how two combat objectives and one enemy-counting target reach their verdicts in small
 * scenes written as text. The objectives are never started: a rating or state is written by hand,
 * EvaluateOutcome is called and the resulting quality is read. The target is put in progress and
 * left to the ticks, taking its enemies from LevelStats and its area from LevelManager, so both
 * must be filled before it runs.
 */
#include <gtest/gtest.h>

#include "../level/level_scene_text.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/rails/playable_area.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/objectives/kinds/destroy_all_enemies_objective.h"
#include "game/objectives/kinds/destroy_all_enemies_objective_target.h"
#include "game/objectives/kinds/no_warnings_objective.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {
namespace {

using engine::TestScene;

TEST(NoWarningsObjective, OnlyAFlawlessFirstTargetPasses) {
  // The second rating is a near miss. 0.999 has to come out as 0 and not as 0.999, so quality and
  // progress are all or nothing. Each rating gets its own scene, so nothing carries over.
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
  // Neither objective has a target or an enemy, so this state is the one thing that tells them
  // apart. It has to be set before the evaluation: the untouched objective then gives quality 1,
  // the failed one 0.
  lost.state = ObjectiveState::Failed;
  clear.EvaluateOutcome();
  lost.EvaluateOutcome();
  EXPECT_FLOAT_EQ(clear.ExecutionQuality(), 1);
  EXPECT_FLOAT_EQ(lost.ExecutionQuality(), 0);
}

TEST(DestroyAllEnemiesObjectiveTarget, CanCountOnlyTheEnemiesInsideThePlayableArea) {
  // The text passed to LevelSceneText ends up under LevelSystems, hence paths such as
  // "LevelSystems/Area", while the text appended after it stays at the top level. The box is 100
  // wide and so reaches 50 to each side: Near at x 10 is inside, Far at x 500 is outside.
  TestScene scene(testing::LevelSceneText(R"(
    - name: Area
      components: [BoxCollider: {size: [100, 100, 100], isTrigger: true}, PlayableArea]
    - name: InArea
      components: [DestroyAllEnemiesObjectiveTarget: {completionType: Custom,
                                                      onlyCountWithinPlayableArea: true}]
    - name: Anywhere
      components: [DestroyAllEnemiesObjectiveTarget: {completionType: Custom}]
)") + R"(
- {name: Near, position: [10, 0, 0]}
- {name: Far, position: [500, 0, 0]}
)");
  scene.Build();
  GameSystems::isReady = true;
  LevelSystems::isReady = true;
  LevelSystems::LevelManager()->playableArea =
      scene["LevelSystems/Area"].GetComponent<PlayableArea>();
  LevelStats& stats = *LevelSystems::LevelStats();
  stats.activeEnemies = {&scene["Near"], &scene["Far"]};
  auto& inArea = *scene["LevelSystems/InArea"].GetComponent<DestroyAllEnemiesObjectiveTarget>();
  auto& anywhere = *scene["LevelSystems/Anywhere"].GetComponent<DestroyAllEnemiesObjectiveTarget>();
  scene.RunTicks(PlayableArea::kScanInterval);  // the area has looked once
  inArea.InProgress();
  anywhere.InProgress();
  // Two intervals leave room for a whole scan wherever in its cycle the area happens to be.
  scene.RunTicks(2 * PlayableArea::kScanInterval);
  EXPECT_EQ(inArea.remainingEnemiesCount, 1);
  EXPECT_EQ(inArea.objectiveTargetState, ObjectiveState::InProgress);

  // The one enemy inside goes; the one far off still counts for the other target.
  stats.activeEnemies = {&scene["Far"]};
  scene.RunTicks(2 * PlayableArea::kScanInterval);
  // The list still holds Far, but nothing in it is inside the area, so the filtered target has
  // none left and completes, while the unfiltered one still counts 1.
  EXPECT_EQ(inArea.objectiveTargetState, ObjectiveState::Completed);
  EXPECT_EQ(anywhere.objectiveTargetState, ObjectiveState::InProgress);
  EXPECT_EQ(anywhere.remainingEnemiesCount, 1);
}

}  // namespace
}  // namespace game
