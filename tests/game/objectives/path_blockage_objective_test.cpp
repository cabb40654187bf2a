/*
 * Checks how a path blockage target scores the clearing of four wrecks. Its fixture builds one
 * parent that carries the target and four children that stand as blockers, and two helpers raise
 * the wrecks' destruction events by hand, so no weapon or collision is simulated. Progress follows
 * the wrecks that are gone, while the rating follows the ones the player shot.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/objectives/kinds/path_blockage_objective_target.h"
#include "game/progress/scoring/game_play_stats_script.h"

namespace game {
namespace {

// Four wrecks in the lane, a few units apart.
class PathBlockage : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string wrecks;
    for (int i = 0; i < 4; ++i) {
      wrecks += "{name: W" + std::to_string(i) + ", position: [" + std::to_string(i * 10) +
                ", 0, 0], components: [GamePlayStatsScript, PathBlockageObjectiveTargetOwner]},";
    }
    scene.emplace(R"(
      name: Blockage
      components: [PathBlockageObjectiveTarget: {completionType: Custom}]
      children: [)" +
                  wrecks + "]");
    // The scene owns the component, so this pointer is good only while the fixture's scene lives.
    target = (*scene)["Blockage"].GetComponent<PathBlockageObjectiveTarget>();
  }
  GamePlayStatsScript& Wreck(int i) {
    return *(*scene)["Blockage/W" + std::to_string(i)].GetComponent<GamePlayStatsScript>();
  }
  void Kill(int i) { Wreck(i).OnDestroyedByPlayerWithWeapons.Raise(&Wreck(i)); }
  void Ram(int i) { Wreck(i).OnDestroyedByCollision.Raise(&Wreck(i)); }

  std::optional<engine::TestScene> scene;
  PathBlockageObjectiveTarget* target = nullptr;
};

TEST_F(PathBlockage, RatesOnlyThePlayersKillsWhenTheLastBlockerGoes) {
  target->InProgress();
  Kill(0);
  Kill(1);
  // A rammed wreck counts as gone but not as a kill: three of four gone is 0.75, and the final
  // rating is 2 kills of 4, or 0.5.
  Ram(2);
  EXPECT_FLOAT_EQ(target->progress, 0.75f);
  EXPECT_EQ(target->objectiveTargetState, ObjectiveState::InProgress);
  Ram(3);
  EXPECT_EQ(target->objectiveTargetState, ObjectiveState::Completed);
  EXPECT_FLOAT_EQ(target->scoreRating, 0.5f);
}

TEST_F(PathBlockage, TheRatingStandsOnceTheShipHasPassed) {
  target->InProgress();
  Kill(0);
  target->shipHasPassedBy = true;
  scene->RunTicks(2);
  ASSERT_EQ(target->objectiveTargetState, ObjectiveState::Completed);
  // One kill of four rates 0.25. Wrecks lost after the completion change neither this nor the
  // progress, which reads 1 although blockers were left.
  EXPECT_FLOAT_EQ(target->scoreRating, 0.25f);
  Ram(1);
  Kill(2);
  EXPECT_FLOAT_EQ(target->scoreRating, 0.25f);
  EXPECT_FLOAT_EQ(target->progress, 1);
}

TEST_F(PathBlockage, ASmallClusterStillGetsAWideBox) {
  // The wrecks lie between 0 and 30 on x, so a box this large cannot come from their positions
  // alone.
  const glm::vec3 size = target->_initialBounds.size();
  EXPECT_GE(size.x, 2000);
  EXPECT_GE(size.y, 1000);
  EXPECT_GE(size.z, 2000);
  EXPECT_EQ(target->m_initalTargetSubObjectCount, 4);
}

TEST_F(PathBlockage, EnabledAgainItListsEachBlockerOnce) {
  (*scene)["Blockage"].SetActive(false);
  (*scene)["Blockage"].SetActive(true);
  // A second listing on enable would give 8 entries, and four kills would then be only half of
  // them.
  EXPECT_EQ(target->blockingObjects.size(), 4u);
  EXPECT_EQ(target->m_initalTargetSubObjectCount, 4);
  target->InProgress();
  for (int i = 0; i < 4; ++i) Kill(i);
  EXPECT_EQ(target->objectiveTargetState, ObjectiveState::Completed);
  EXPECT_FLOAT_EQ(target->scoreRating, 1);
}

TEST(PathBlockageObjectiveTarget, WithoutBlockersSaysSo) {
  engine::ExpectErrorLog("Failed as there are no blockers");
  engine::TestScene scene(R"(
    name: Empty
    components: [PathBlockageObjectiveTarget]
  )");
  scene.RunTicks(1);
}

}  // namespace
}  // namespace game
