/*
 * Exercises an objective as the keeper of a list of targets: which target it takes next, how their
 * results move its own state, and how the outcome becomes progress, quality, success and a record.
 * Each test builds a scene from text, then ends targets, adds them, or completes the objective
 * from outside. Quality and success are read after EvaluateOutcome, except after a fake
 * completion, which answers without it. Where a test runs ticks or seconds first, they let delays
 * and per-frame updates take effect. The later tests deal with the record and with how forced,
 * faked and failed endings differ in it.
 */
#include "game/objectives/objectives/player_objective.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {
namespace {

using engine::TestScene;
using Target = PlayerObjectiveTarget;

// The path must name an object that carries the component, since the pointer is not checked. The
// reference lives no longer than the scene.
PlayerObjective& ObjectiveAt(TestScene& scene, std::string_view path) {
  return *scene[path].GetComponent<PlayerObjective>();
}
Target& TargetAt(TestScene& scene, std::string_view path) {
  return *scene[path].GetComponent<Target>();
}

TEST(PlayerObjective, WithoutTargetsItCompletesAtOnceAndCountsAsWhole) {
  TestScene scene(R"(
    name: O
    components: [PlayerObjective: {settings: {startTrigger: ExternalTrigger}}]
  )");
  PlayerObjective& objective = ObjectiveAt(scene, "O");
  int completions = 0;
  PlayerObjective::OnPlayerObjectiveComplete.Add(&objective,
                                                 [&](PlayerObjective*) { ++completions; });
  // With nothing to wait for, the start runs through to Completed within this call and raises the
  // event once. Such a start is not counted as an attempt.
  objective.StartObjective();
  EXPECT_EQ(objective.state, ObjectiveState::Completed);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(objective.numberOfAttempts, 0);

  scene.RunTicks(1);
  objective.EvaluateOutcome();
  // An empty list has no share to compute, so a completed objective reads 1 instead of 0 of 0.
  EXPECT_FLOAT_EQ(objective.Progress(), 1);
  EXPECT_FLOAT_EQ(objective.ExecutionQuality(), 1);
  EXPECT_TRUE(objective.Success());
}

TEST(PlayerObjective, HighestPriorityTakesTheFirstLowestAndANegativePriorityCompletes) {
  TestScene scene(R"(
    name: O
    components:
      - PlayerObjective:
          objectiveTargets: [P2, P1a, P1b, Pm]
          settings: {targetRelationship: HighestPrioritySequence}
    children:
      - {name: P2, components: [PlayerObjectiveTarget: {priority: 2}]}
      - {name: P1a, components: [PlayerObjectiveTarget: {priority: 1}]}
      - {name: P1b, components: [PlayerObjectiveTarget: {priority: 1}]}
      - {name: Pm, components: [PlayerObjectiveTarget: {priority: -1}]}
  )");
  PlayerObjective& objective = ObjectiveAt(scene, "O");
  PlayerObjective::OnPlayerObjectiveTargetChanged.Add(&objective, [](PlayerObjective*) {});
  // The lowest number is the most urgent, and of the two targets at 1 the earlier in the list
  // wins. Pm with -1 is lower still but is passed over: a negative priority does not mean urgent.
  EXPECT_EQ(objective.currentObjectiveTarget.Peek(), &TargetAt(scene, "O/P1a"));
  // No startTrigger is set in this scene, and the objective is already running once the scene is
  // built.
  EXPECT_EQ(objective.state, ObjectiveState::InProgress);

  // Changing to a negative priority completes the target within the call, and the objective moves
  // on at once. P1b with 1 is next, ahead of P2 with 2.
  TargetAt(scene, "O/P1a").ChangePriority(-1);
  EXPECT_EQ(TargetAt(scene, "O/P1a").objectiveTargetState, ObjectiveState::Completed);
  EXPECT_EQ(objective.currentObjectiveTarget.Peek(), &TargetAt(scene, "O/P1b"));
  EXPECT_EQ(TargetAt(scene, "O/P1b").objectiveTargetState, ObjectiveState::InProgress);
}

TEST(PlayerObjective, TargetsAddedInPlayStartItAndAMoreUrgentOneTakesOver) {
  TestScene scene(R"(
    - name: O
      components:
        - PlayerObjective:
            settings: {targetRelationship: HighestPrioritySequence,
                       startTrigger: ObjectiveTargetsAdded}
    - {name: Far, components: [PlayerObjectiveTarget: {priority: 5}]}
    - {name: Near, components: [PlayerObjectiveTarget: {priority: 2}]}
  )");
  PlayerObjective& objective = ObjectiveAt(scene, "O");
  PlayerObjective::OnPlayerObjectiveTargetChanged.Add(&objective, [](PlayerObjective*) {});
  Target& far = TargetAt(scene, "Far");
  Target& near = TargetAt(scene, "Near");
  // With ObjectiveTargetsAdded the objective waits as long as its list is empty.
  EXPECT_EQ(objective.state, ObjectiveState::NotStarted);

  // One call adds the target, starts the objective, makes the target current, starts it too and
  // counts the first attempt.
  objective.AddNewObjectiveTarget(PlayerObjective::Targets{&far});
  EXPECT_EQ(objective.state, ObjectiveState::InProgress);
  EXPECT_EQ(objective.currentObjectiveTarget.Peek(), &far);
  EXPECT_EQ(far.objectiveTargetState, ObjectiveState::InProgress);
  EXPECT_EQ(objective.numberOfAttempts, 1);

  // Near with 2 is more urgent than Far with 5, so it takes over in the same call. Far ends as
  // Aborted and not as Failed, and it keeps its place in the list, which is why the size is 2.
  objective.AddNewObjectiveTarget(PlayerObjective::Targets{&near});
  EXPECT_EQ(far.objectiveTargetState, ObjectiveState::Aborted);
  EXPECT_EQ(objective.currentObjectiveTarget.Peek(), &near);
  EXPECT_EQ(near.objectiveTargetState, ObjectiveState::InProgress);
  EXPECT_EQ(objective.numberOfAttempts, 1) << "already running: no second start";
  EXPECT_EQ(objective.objectiveTargets.size(), 2u);
}

TEST(PlayerObjective, OnlyAnExclusiveObjectiveFailsWithItsTarget) {
  TestScene scene(R"(
    - name: Independent
      components: [PlayerObjective: {objectiveTargets: [A, B],
                                     settings: {controlRelationship: TargetsControlsObjective}}]
      children:
        - {name: A, components: [PlayerObjectiveTarget]}
        - {name: B, components: [PlayerObjectiveTarget]}
    - name: Exclusive
      components:
        - PlayerObjective:
            objectiveTargets: [T]
            settings: {targetRelationship: ExclusiveSingleTarget,
                       controlRelationship: TargetsControlsObjective}
      children: [{name: T, components: [PlayerObjectiveTarget]}]
  )");
  PlayerObjective& independent = ObjectiveAt(scene, "Independent");
  PlayerObjective::OnPlayerObjectiveTargetChanged.Add(&independent, [](PlayerObjective*) {});
  // The targets are started directly here; with TargetsControlsObjective the objective takes its
  // state from them.
  TargetAt(scene, "Independent/A").InProgress();
  TargetAt(scene, "Independent/B").InProgress();
  TargetAt(scene, "Independent/A").Completed();
  // By now both targets have a result, one of each kind. The failure of B does not undo what A
  // achieved, so the independent objective ends as Completed.
  TargetAt(scene, "Independent/B").Failed();
  EXPECT_EQ(independent.state, ObjectiveState::Completed);

  PlayerObjective& exclusive = ObjectiveAt(scene, "Exclusive");
  Target& ship = TargetAt(scene, "Exclusive/T");
  ship.InProgress();
  ASSERT_EQ(exclusive.state, ObjectiveState::InProgress);
  // An exclusive objective stands or falls with its one target, so this failure becomes its own
  // within the call.
  ship.Failed();
  EXPECT_EQ(exclusive.state, ObjectiveState::Failed);
  // The abort that follows a robbery does not turn the failure into a completion.
  engine::ExpectErrorLog("can't abort twice: T");
  // The abort is passed on to the target, which already has its result; that is where the expected
  // error naming T comes from.
  exclusive.AbortObjective();
  ship.Completed();
  EXPECT_EQ(ship.objectiveTargetState, ObjectiveState::Failed);
  EXPECT_EQ(exclusive.state, ObjectiveState::Failed);
}

TEST(PlayerObjective, ASequenceTakesItsNextTargetAfterTheDelay) {
  TestScene scene(R"(
    name: O
    components:
      - PlayerObjective:
          objectiveTargets: [First, Second]
          settings: {targetRelationship: Sequence, delayBetweenTargetSwitching: 1}
    children:
      - {name: First, components: [PlayerObjectiveTarget]}
      - {name: Second, components: [PlayerObjectiveTarget]}
  )");
  PlayerObjective& objective = ObjectiveAt(scene, "O");
  Target& second = TargetAt(scene, "O/Second");
  ASSERT_EQ(objective.state, ObjectiveState::InProgress);
  TargetAt(scene, "O/First").Completed();
  // 0.9 seconds still lies within the 1 second delay, so Second must not have started. The next
  // run brings the total to 1.1 and the switch has happened.
  scene.RunSeconds(0.9f);
  EXPECT_EQ(second.objectiveTargetState, ObjectiveState::NotStarted);
  scene.RunSeconds(0.2f);
  EXPECT_EQ(objective.currentObjectiveTarget.Peek(), &second);
  EXPECT_EQ(second.objectiveTargetState, ObjectiveState::InProgress);
  // Second is the last of the sequence, so no switch follows and the objective completes without
  // another delay. Two completed targets make one completion of the objective.
  second.Completed();
  EXPECT_EQ(objective.state, ObjectiveState::Completed);
  EXPECT_EQ(objective.numberOfCompletions, 1);
}

TEST(PlayerObjective, ARepeatableObjectiveReturnsToNotStartedAfterEachCompletion) {
  TestScene scene(R"(
    name: O
    components:
      - PlayerObjective:
          objectiveTargets: [T]
          settings: {targetRelationship: ExclusiveSingleTarget,
                     completionBehaviour: CanBeCompletedMultipleTimes,
                     startTrigger: ExternalTrigger}
    children: [{name: T, components: [PlayerObjectiveTarget: {canBeCompletedMultipleTimes: true}]}]
  )");
  PlayerObjective& objective = ObjectiveAt(scene, "O");
  std::vector<int> seen;
  // The listener notes the count it sees during the event: 0 in the first round and 1 in the
  // second. The event is thus raised before the count goes up, and a handler that needs the number
  // of the current completion has to add one.
  PlayerObjective::OnPlayerObjectiveComplete.Add(
      &objective, [&](PlayerObjective* o) { seen.push_back(o->numberOfCompletions); });
  // The target is repeatable as well as the objective. A target that kept its Completed state
  // could not be completed again in the second round.
  for (int round = 0; round < 2; ++round) {
    objective.StartObjective();
    TargetAt(scene, "O/T").Completed();
    EXPECT_EQ(objective.state, ObjectiveState::NotStarted);
  }
  EXPECT_EQ(objective.numberOfCompletions, 2);
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
  // Each round's StartObjective counts as an attempt of its own.
  EXPECT_EQ(objective.numberOfAttempts, 2);
}

TEST(PlayerObjective, AFakeCompletionReportsAWholeSuccessAndIgnoresFailure) {
  TestScene scene(R"(
    name: O
    components:
      - PlayerObjective:
          objectiveTargets: [T]
          settings: {targetRelationship: ExclusiveSingleTarget, name: Escort}
    children: [{name: T, components: [PlayerObjectiveTarget]}]
  )");
  PlayerObjective& objective = ObjectiveAt(scene, "O");
  objective.FakeComplete();
  // The real target still fails after the fake completion, and the objective must not be pulled
  // along, though its single target would normally decide it.
  TargetAt(scene, "O/T").Failed();
  EXPECT_NE(objective.state, ObjectiveState::Failed);
  EXPECT_TRUE(objective.Success());
  EXPECT_FLOAT_EQ(objective.ExecutionQuality(), 1);
  // The record presents the fake as a real ending, with state Completed and both values at 1. For
  // the objective's own state the test asks no more than that it is not Failed.
  PlayerObjectiveRecord record = objective.GenerateObjectiveRecord();
  EXPECT_EQ(record.name, "Escort");
  EXPECT_TRUE(record.success);
  EXPECT_FLOAT_EQ(record.executionQuality, 1);
  EXPECT_FLOAT_EQ(record.progress, 1);
  EXPECT_EQ(record.objectiveState, ObjectiveState::Completed);
}

// Three targets rated 1, 0.5 and 0, the first completed, the second failed.
constexpr const char* kRated = R"(
    name: O
    components:
      - PlayerObjective:
          objectiveTargets: [A, B, C]
          settings: {controlRelationship: TargetsControlsObjective}
    children:
      - {name: A, components: [PlayerObjectiveTarget]}
      - {name: B, components: [PlayerObjectiveTarget]}
      - {name: C, components: [PlayerObjectiveTarget]}
)";

TEST(PlayerObjective, EvaluationFollowsTheRatingAndSuccessSettings) {
  using Calc = PlayerObjectiveSettings::ScoreRatingCalculation;
  using Criteria = PlayerObjectiveSettings::SuccessCriteria;
  // FetchFromTarget averages the ratings, (1 + 0.5 + 0) / 3 = 0.5, and UseObjectiveTargetCount
  // takes the completed share, 1 of 3. A value equal to the threshold passes, so 0.5 succeeds at
  // 0.5 and fails at 1. Progress passes as 1/3 is above 0.3. With two targets still running, State
  // gives no success but NotFailed does.
  const struct {
    Calc calculation;
    Criteria criteria;
    float threshold;
    float quality;
    bool success;
  } cases[] = {
      {Calc::FetchFromTarget, Criteria::ScoreRating, 1, 0.5f, false},
      {Calc::FetchFromTarget, Criteria::ScoreRating, 0.5f, 0.5f, true},
      {Calc::UseObjectiveTargetCount, Criteria::State, 1, 1.0f / 3.0f, false},
      {Calc::UseObjectiveTargetCount, Criteria::NotFailed, 1, 1.0f / 3.0f, true},
      {Calc::UseObjectiveTargetCount, Criteria::Progress, 0.3f, 1.0f / 3.0f, true},
  };
  for (const auto& c : cases) {
    // Every case gets a scene of its own, because targets keep their results and the objective its
    // evaluation.
    TestScene scene(kRated);
    PlayerObjective& objective = ObjectiveAt(scene, "O");
    PlayerObjective::OnPlayerObjectiveTargetChanged.Add(&objective, [](PlayerObjective*) {});
    objective.settings.scoreRatingCalculation = c.calculation;
    objective.settings.successCriteria = c.criteria;
    objective.settings.successThreshold = c.threshold;
    Target& a = TargetAt(scene, "O/A");
    Target& b = TargetAt(scene, "O/B");
    Target& cTarget = TargetAt(scene, "O/C");
    a.InProgress();
    b.InProgress();
    cTarget.InProgress();
    // C is given no rating and enters the average as 0; leaving it out would make the average
    // 0.75.
    a.scoreRating = 1;
    b.scoreRating = 0.5f;
    a.Completed();
    scene.RunTicks(1);
    objective.EvaluateOutcome();
    EXPECT_TRUE(objective.evaluated);
    // A third has no exact float value, hence the tolerance. The number streamed on failure tells
    // which row of the table was running.
    EXPECT_NEAR(objective.ExecutionQuality(), c.quality, 1e-6f) << static_cast<int>(c.calculation);
    EXPECT_EQ(objective.Success(), c.success) << static_cast<int>(c.criteria);
  }
}

TEST(PlayerObjective, AForcedCompletionSetsTheQualityAndAFailedMasterKeepsItOut) {
  TestScene scene(R"(
    - name: Forced
      components: [PlayerObjective: {objectiveTargets: [T]}]
      children: [{name: T, components: [PlayerObjectiveTarget]}]
    - name: Dependent
      components: [PlayerObjective: {objectiveTargets: [T], settings: {successCriteria: NotFailed}}]
      children: [{name: T, components: [PlayerObjectiveTarget: {masterObjectiveTarget: /Master}]}]
    - {name: Master, components: [PlayerObjectiveTarget]}
  )");
  PlayerObjective& forced = ObjectiveAt(scene, "Forced");
  // The only target is never completed, so the quality can come from nowhere but the 0.8 passed
  // in, and the evaluation that follows keeps it.
  forced.CompleteObjectiveOverride(0.8f, false);
  forced.EvaluateOutcome();
  EXPECT_FLOAT_EQ(forced.ExecutionQuality(), 0.8f);
  EXPECT_TRUE(forced.Success());

  // Dependent asks only for NotFailed, and neither it nor its own target has failed. The failure
  // of the master its target refers to is enough to deny success, while the objective still counts
  // as evaluated.
  TargetAt(scene, "Master").Failed();
  PlayerObjective& dependent = ObjectiveAt(scene, "Dependent");
  dependent.EvaluateOutcome();
  EXPECT_TRUE(dependent.evaluated);
  EXPECT_FALSE(dependent.Success());
}

// A level script completes a course whose rings were flown on an earlier attempt: none of its
// targets counts in this one, and its record still reads the course whole, as it does once every
// ring is flown; a later failure takes that back.
TEST(PlayerObjective, AForcedCompletionCountsAsAWholeShareOnItsRecordUntilItFails) {
  TestScene scene(R"(
    name: Course
    components:
      - PlayerObjective:
          objectiveTargets: [R1, R2, R3]
          settings: {startTrigger: ExternalTrigger, targetRelationship: Sequence,
                     displayFormat: Fractional, scoreRatingCalculation: UseObjectiveTargetCount}
    children:
      - {name: R1, components: [PlayerObjectiveTarget]}
      - {name: R2, components: [PlayerObjectiveTarget]}
      - {name: R3, components: [PlayerObjectiveTarget]}
  )");
  PlayerObjective& course = ObjectiveAt(scene, "Course");
  course.StartObjective();
  scene.RunTicks(2);
  course.CompleteObjectiveOverride(1, false);
  scene.RunTicks(2);
  ASSERT_EQ(course.state, ObjectiveState::Completed);
  // No ring was completed in this attempt, so the targets alone would give 0 of 3; the 1 comes
  // from the forced completion.
  EXPECT_FLOAT_EQ(course.Progress(), 1);

  course.EvaluateOutcome();
  PlayerObjectiveRecord record = course.GenerateObjectiveRecord();
  EXPECT_TRUE(record.success);
  EXPECT_FLOAT_EQ(record.executionQuality, 1);
  EXPECT_FLOAT_EQ(record.progress, 1);

  // The state is set directly and EvaluateOutcome is not called again. The record's progress must
  // still drop from 1 to the counted share, 0 of 3, so it cannot be a value frozen at the
  // evaluation.
  course.state = ObjectiveState::Failed;
  scene.RunTicks(1);
  EXPECT_FLOAT_EQ(course.GenerateObjectiveRecord().progress, 0);
}

TEST(PlayerObjective, AFailedObjectiveWithoutTargetsRatesNothing) {
  TestScene scene(R"(
    name: O
    components: [PlayerObjective: {settings: {startTrigger: ExternalTrigger}}]
  )");
  PlayerObjective& objective = ObjectiveAt(scene, "O");
  // The empty list that counts as whole after a completion counts as nothing after a failure, so
  // the state has to decide before any average is taken.
  objective.state = ObjectiveState::Failed;
  scene.RunTicks(1);
  objective.EvaluateOutcome();
  // An average over no targets would be 0 divided by 0, which is NaN. The next check would fail on
  // it too, but this one names the cause.
  EXPECT_FALSE(std::isnan(objective.ExecutionQuality()));
  EXPECT_FLOAT_EQ(objective.ExecutionQuality(), 0);
  EXPECT_FLOAT_EQ(objective.Progress(), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(PlayerObjective, IgnoresACompletionBeforeItRunsAndAnUnchangedPriority) {
  engine::TestScene scene(R"(
    name: O
    components:
      - PlayerObjective:
          objectiveTargets: [T]
          settings: {startTrigger: ExternalTrigger, startPriority: 4}
    children: [{name: T, components: [PlayerObjectiveTarget]}]
  )");
  auto& objective = *scene["O"].GetComponent<PlayerObjective>();
  int changes = 0;
  objective.OnPlayerObjectivePriorityChanged.Add([&](int) { ++changes; });
  // The objective already starts at priority 4, so setting 4 again is no change and tells nobody.
  // Setting 1 is a change and is reported once.
  objective.SetCurrentPriority(4);
  EXPECT_EQ(changes, 0);
  objective.SetCurrentPriority(1);
  EXPECT_EQ(changes, 1);

  // The target is completed directly while the objective still waits for its external trigger. The
  // completion is not entered in the objective's list, and it neither starts nor completes the
  // objective.
  scene["O/T"].GetComponent<PlayerObjectiveTarget>()->Completed();
  EXPECT_TRUE(objective.objectiveTargetsCompleted.empty());
  EXPECT_EQ(objective.state, ObjectiveState::NotStarted);
}

// The record's progress is the share the targets counted; a fake completion, and a completion
// forced from outside that has not failed since, count whole.
TEST(PlayerObjective, TheRecordsProgressIsTheCountedShareUnlessTheCompletionWasFakedOrForced) {
  enum class Ending { FirstOfThreeDone, Faked, Forced, ForcedThenFailed };
  // R1 is completed in every case, so the counted share is 1 of 3. Faking or forcing lifts the
  // progress to 1, and a failure after forcing drops it back to 1/3 and not to 0, since R1 stays
  // counted.
  const struct {
    Ending ending;
    float progress;
  } cases[] = {{Ending::FirstOfThreeDone, 1.0f / 3},
               {Ending::Faked, 1},
               {Ending::Forced, 1},
               {Ending::ForcedThenFailed, 1.0f / 3}};
  for (const auto& c : cases) {
    TestScene scene(R"(
      name: Course
      components:
        - PlayerObjective:
            objectiveTargets: [R1, R2, R3]
            settings: {startTrigger: ExternalTrigger, targetRelationship: Independent,
                       progressCalculation: ObjectiveTargetsCompleted}
      children:
        - {name: R1, components: [PlayerObjectiveTarget]}
        - {name: R2, components: [PlayerObjectiveTarget]}
        - {name: R3, components: [PlayerObjectiveTarget]}
    )");
    PlayerObjective& course = ObjectiveAt(scene, "Course");
    PlayerObjective::OnPlayerObjectiveTargetChanged.Add(&course, [](PlayerObjective*) {});
    course.StartObjective();
    scene.RunTicks(2);
    scene["Course/R1"].GetComponent<Target>()->InProgress();
    scene["Course/R1"].GetComponent<Target>()->Completed();
    scene.RunTicks(2);
    if (c.ending == Ending::Faked) course.FakeComplete();
    // The 0.5 passed here is a quality and must not show up as progress: the table expects 1 for
    // Forced.
    if (c.ending == Ending::Forced || c.ending == Ending::ForcedThenFailed)
      course.CompleteObjectiveOverride(0.5f, true);
    // The failure is set after the forced completion and before the tick and the evaluation, so
    // both work with the final state.
    if (c.ending == Ending::ForcedThenFailed) course.state = ObjectiveState::Failed;
    scene.RunTicks(1);
    course.EvaluateOutcome();
    EXPECT_NEAR(course.GenerateObjectiveRecord().progress, c.progress, 1e-5f)
        << static_cast<int>(c.ending);
  }
}

}  // namespace
}  // namespace game
