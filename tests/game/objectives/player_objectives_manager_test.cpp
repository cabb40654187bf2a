/*
 * Plays small missions through a PlayerObjectivesManager and checks which objective is current,
 * how critical failures are reported and how outcomes become records. The fixture builds the
 * scene, lets the manager collect the objectives below it and logs the objective that each change
 * event announces. Tests move an objective by hand: StartObjective, then InProgress on its target,
 * then Completed or Failed on that target, so the outcome reaches the manager through target and
 * objective. Evaluation comes after these calls, because it judges the states they leave behind.
 */
#include "game/objectives/manager/player_objectives_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_scene.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {
namespace {

using engine::TestScene;

// Two objectives started from outside, with priorities 5 and 2; the second is mission-critical
// and mandatory, and so is a third whose target depends on a chain of three masters.
constexpr const char* kMissionManager = R"(
    name: MissionManager
    components: [PlayerObjectivesManager]
    children:
      - name: Late
        components:
          - PlayerObjective:
              objectiveTargets: [T]
              settings: {startPriority: 5, startTrigger: ExternalTrigger, isMissionCritical: true,
                         targetRelationship: ExclusiveSingleTarget}
        children: [{name: T, components: [PlayerObjectiveTarget]}]
      - name: Early
        components:
          - PlayerObjective:
              objectiveTargets: [T]
              settings: {startPriority: 2, startTrigger: ExternalTrigger, isMissionCritical: true,
                         mandatory: true, targetRelationship: ExclusiveSingleTarget}
        children: [{name: T, components: [PlayerObjectiveTarget]}]
      - name: Deep
        components:
          - PlayerObjective:
              objectiveTargets: [T]
              settings: {startTrigger: ExternalTrigger, mandatory: true}
        children:
          - {name: T, components: [PlayerObjectiveTarget: {masterObjectiveTarget: ../M1}]}
          - {name: M1, components: [PlayerObjectiveTarget: {masterObjectiveTarget: ../M2}]}
          - {name: M2, components: [PlayerObjectiveTarget: {masterObjectiveTarget: ../M3}]}
          - {name: M3, components: [PlayerObjectiveTarget]}
)";

class PlayerObjectivesManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = scene["MissionManager"].GetComponent<PlayerObjectivesManager>();
    // Collecting comes before any objective is started; the tests depend on the lists it fills.
    manager->CollectObjectives();
    // Keeps the objective that becomes current and drops the second argument, so changes holds the
    // announcements in order, repeats included.
    PlayerObjectivesManager::OnPlayerObjectiveChanged.Add(
        manager, [this](PlayerObjective* now, PlayerObjective*) { changes.push_back(now); });
  }
  PlayerObjective& Objective(const std::string& name) {
    return *scene["MissionManager/" + name].GetComponent<PlayerObjective>();
  }
  // Each objective keeps its target in a child named T, so the objective's name alone is enough to
  // find it. The name has to be Late, Early or Deep.
  PlayerObjectiveTarget& Target(const std::string& name) {
    return *scene["MissionManager/" + name + "/T"].GetComponent<PlayerObjectiveTarget>();
  }

  TestScene scene{kMissionManager};
  PlayerObjectivesManager* manager = nullptr;
  std::vector<PlayerObjective*> changes;
};

TEST_F(PlayerObjectivesManagerTest, TheSmallestPriorityIsCurrentAndItsEndAnnouncesTheNext) {
  // Late, Early and Deep make three; Early and Deep are the mandatory two.
  EXPECT_EQ(manager->allObjectives.size(), 3u);
  EXPECT_EQ(manager->mandatoryObjectives.size(), 2u);
  // Late runs first with priority 5, then Early joins with priority 2. The smaller number takes
  // over although it started later, so order of starting does not decide.
  Objective("Late").StartObjective();
  Target("Late").InProgress(&Objective("Late"));
  Objective("Early").StartObjective();
  Target("Early").InProgress(&Objective("Early"));
  ASSERT_EQ(manager->CurrentObjective(), &Objective("Early"));
  EXPECT_EQ(changes.back(), &Objective("Early"));

  // Drops the announcements caused by the two starts, so that what follows comes from the
  // completion alone.
  changes.clear();
  Target("Early").Completed();
  EXPECT_EQ(manager->CurrentObjective(), &Objective("Late"));
  // One completion announces Late twice. Comparing the whole vector pins the count and also that
  // no null is announced in between.
  EXPECT_EQ(changes, (std::vector<PlayerObjective*>{&Objective("Late"), &Objective("Late")}));
}

TEST_F(PlayerObjectivesManagerTest, OnlyTheFirstMissionCriticalFailureIsReported) {
  int reports = 0;
  PlayerObjectivesManager::OnMissionCriticalObjectiveFailed.Add(manager, [&] { ++reports; });
  // Both objectives are mission-critical. Early fails first and is the one reported and
  // remembered; Late's failure still joins the failed list, giving two failures but one report.
  for (const char* name : {"Early", "Late"}) {
    Objective(name).StartObjective();
    Target(name).InProgress(&Objective(name));
    Target(name).Failed();
  }
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(manager->GetFailedMissionCriticalObjective(), &Objective("Early"));
  EXPECT_EQ(manager->playerObjectivesFailed.size(), 2u);
}

TEST_F(PlayerObjectivesManagerTest, EvaluatesByMasterDepthAndGathersOneRecordEach) {
  Objective("Early").StartObjective();
  Target("Early").InProgress(&Objective("Early"));
  // The rating is set before Completed, so it is in place when the target reports its end.
  Target("Early").scoreRating = 1;
  Target("Early").Completed();
  // Just Early has ended at this point. Late and Deep were not started, yet evaluation has to
  // cover all three and yield a record for each.
  manager->EvaluateObjectiveOutcomes();
  EXPECT_TRUE(manager->allObjectivesEvaluated());
  ASSERT_EQ(manager->sortedByMasterDependency.size(), 3u);
  // Deep's target leads to M1, M2 and M3, a depth of three, while the targets of Early and Late
  // have no master. The deepest sorts last.
  EXPECT_EQ(manager->sortedByMasterDependency.back().Peek(), &Objective("Deep"));
  EXPECT_FALSE(manager->CheckIfAllMandatoryObjectivesAreSuccessfullyCompleted())
      << "Deep never started";
  EXPECT_EQ(manager->GatherObjectiveRecords().size(), 3u);

  // Takes even an objective that was not started to Completed with a full quality of 1, which is
  // why the mandatory check now holds for Deep too.
  manager->FakeCompleteObjectives();
  EXPECT_TRUE(manager->CheckIfAllMandatoryObjectivesAreSuccessfullyCompleted());
  EXPECT_EQ(Objective("Deep").state, ObjectiveState::Completed);
  EXPECT_FLOAT_EQ(Objective("Deep").ExecutionQuality(), 1);
}

TEST(PlayerObjectivesManager, ALevelWithoutObjectivesSucceedsWithNoRecords) {
  TestScene scene(R"(
    name: MissionManager
    components: [PlayerObjectivesManager]
  )");
  auto& manager = *scene["MissionManager"].GetComponent<PlayerObjectivesManager>();
  // There are no children to collect. Evaluation must still count as done, and the mandatory check
  // holds because no mandatory objective is there to break it.
  manager.CollectObjectives();
  manager.EvaluateObjectiveOutcomes();
  EXPECT_TRUE(manager.allObjectivesEvaluated());
  EXPECT_TRUE(manager.CheckIfAllMandatoryObjectivesAreSuccessfullyCompleted());
  EXPECT_TRUE(manager.GatherObjectiveRecords().empty());
}

// A level failed by its own script ends without the mission's evaluation: its records are made
// from an evaluation at the end, so a completed objective reads as done; and evaluation is once,
// so a level whose mission did evaluate keeps what that evaluation found.
TEST_F(PlayerObjectivesManagerTest, ObjectivesLeftUnevaluatedAtTheEndAreEvaluatedOnce) {
  Objective("Early").StartObjective();
  Target("Early").InProgress(&Objective("Early"));
  Target("Early").scoreRating = 1;
  Target("Early").Completed();
  Objective("Late").StartObjective();
  Target("Late").InProgress(&Objective("Late"));
  // Makes sure nothing has evaluated yet; otherwise the next call would have nothing to do and the
  // checks below would prove little.
  ASSERT_FALSE(manager->allObjectivesEvaluated());

  manager->EvaluateObjectiveOutcomesIfNotYetEvaluated();
  EXPECT_TRUE(manager->allObjectivesEvaluated());
  auto success = [&](const char* name) {
    return Objective(name).GenerateObjectiveRecord().success;
  };
  EXPECT_TRUE(success("Early")) << "completed before the end";
  EXPECT_FALSE(success("Late")) << "still under way at the end";
  EXPECT_FALSE(success("Deep")) << "never started";

  // Late now completes with a full rating, but the second call finds the evaluation already done,
  // so the record keeps the verdict reached while Late was still under way.
  Target("Late").scoreRating = 1;
  Target("Late").Completed();
  manager->EvaluateObjectiveOutcomesIfNotYetEvaluated();
  EXPECT_FALSE(success("Late")) << "evaluated again after its end";
}

}  // namespace
}  // namespace game
