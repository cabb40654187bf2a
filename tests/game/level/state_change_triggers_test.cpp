/*
 * Runs a script of three states, Watch, Next and Last, and checks when the trigger components on
 * Watch move it on. TriggerTest::Build writes the trigger into the scene text and enters Watch; a
 * test then raises events, sets flags or lets time pass, and reads the name of the current state.
 * A trigger without a newStateName steps along the sequence to Next, so tests that name Last can
 * tell a jump from a step. Several tests leave Watch and enter it again, because nothing a trigger
 * has gathered may carry over into the next entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/registry/level_systems.h"
#include "game/level/spawning/player_spawn_point.h"
#include "game/level/stats/level_stats.h"
#include "game/objectives/objectives/player_objective.h"
#include "level_scene_text.h"

namespace game {
namespace {

using engine::TestScene;

// A script under the level registry whose first state carries the trigger a test authors.
class TriggerTest : public ::testing::Test {
 protected:
  // `extra` adds children to the script beside its states (objectives, say).
  void Build(std::string_view trigger, std::string_view extra = "") {
    scene.reset();  // one world at a time
    // make_unique constructs the new scene before the assignment lets go of the old one, so
    // without the reset two worlds would exist for a moment when a test builds twice.
    scene = std::make_unique<TestScene>(testing::LevelSceneText(std::string(R"(
    - name: Script
      components:
        - GameObjectStateMachine: {useStateSequence: true, stateSequence: [Watch, Next, Last]}
      children:
        - name: Watch
          active: false
          components: [)") + std::string(trigger) + R"(]
          children: [{name: Gate}, {name: Buoy}]
        - {name: Next, active: false}
        - {name: Last, active: false}
)" + std::string(extra)));
    scene->Build();
    machine = scene->Find("LevelSystems/Script")->GetComponent<GameObjectStateMachine>();
    // Called without a name, this enters the first state of the sequence. All three states are
    // authored inactive, so the trigger on Watch first wakes here.
    machine->ChangeState();
  }
  std::string Current() const { return machine->currentStateName(); }

  std::unique_ptr<TestScene> scene;
  // Belongs to the scene, so it is valid only until the next Build, which sets it anew.
  GameObjectStateMachine* machine = nullptr;
};

TEST_F(TriggerTest, ATimerStartedOnEntryMovesOnAfterItsTime) {
  Build("ChangeStateTimer: {changeStateAfter: 2, triggerMode: OnEnable, newStateName: '0'}");
  scene->RunSeconds(1.9f);
  EXPECT_EQ(Current(), "Watch");
  scene->RunSeconds(0.2f);
  EXPECT_EQ(Current(), "Next");  // "0" counts as no name: a step
}

TEST_F(TriggerTest, ATimerLeftEarlyIsStoppedAndOneForClicksWaitsForAClick) {
  Build("ChangeStateTimer: {changeStateAfter: 1, triggerMode: OnEnable, newStateName: Last}");
  machine->ChangeState(std::string("Next"));
  machine->ChangeState(std::string("Watch"));
  // Watch has been current for 0.6 s of the timer's 1 s when it is left. Had the timer run on, it
  // would fire 0.4 s into the wait below and the state would be Last.
  scene->RunSeconds(0.6f);
  machine->ChangeState(std::string("Next"));
  scene->RunSeconds(1);
  EXPECT_EQ(Current(), "Next");

  Build("ChangeStateTimer: {triggerMode: OnClick, newStateName: Last}");
  scene->RunSeconds(1);
  EXPECT_EQ(Current(), "Watch");
  // The state changes within the Send call; no tick is needed.
  scene->Find("LevelSystems/Script/Watch")->Send("OnClick");
  EXPECT_EQ(Current(), "Last");
}

TEST_F(TriggerTest, StepsOnceTheWatchedChildrenAreAllSwitchedOff) {
  Build("ChangeStateWhenObjectsInactive: {checkChildObjects: true}");
  scene->RunTicks(2);
  scene->Find("LevelSystems/Script/Watch/Gate")->SetActive(false);
  scene->RunTicks(2);
  EXPECT_EQ(Current(), "Watch");
  // A destroyed child counts as switched off, just like the deactivated Gate.
  scene->Find("LevelSystems/Script/Watch/Buoy")->Destroy();
  scene->RunTicks(2);
  EXPECT_EQ(Current(), "Next");
}

TEST_F(TriggerTest, FollowsTheNewsThatTheEnemiesAreGoneOnlyWhileItsStateIsCurrent) {
  Build("ChangeStateOnAllEnemiesDestroyed: {newStateName: Last}");
  scene->RunTicks(1);
  EXPECT_EQ(Current(), "Watch");  // no look of its own
  LevelStats::OnAllEnemiesDestroyed.Raise();
  EXPECT_EQ(Current(), "Last");
  // Moved off Last first, so that a trigger still listening would show by pulling the script back
  // there.
  machine->ChangeState(std::string("Next"));
  LevelStats::OnAllEnemiesDestroyed.Raise();
  EXPECT_EQ(Current(), "Next");
}

TEST_F(TriggerTest, MovesOnAtOnceWhenNoDestructibleIsLeft) {
  // The scene holds no destructible, so the trigger fires while Build enters Watch, and the script
  // is past it before the first tick.
  Build("ChangeStateOnAllDestructibleObjectsDestroyed");
  EXPECT_EQ(Current(), "Next");
}

// Two objectives on one object, watched by the trigger on "Watch" as "../Goals".
constexpr const char* kGoals = R"(
        - name: Goals
          components: [PlayerObjective, PlayerObjective]
)";

// `index` is 0 or 1, in the order the components are listed, and is not checked. The script must
// have been built with kGoals.
PlayerObjective& Goal(TestScene& scene, int index) {
  return *scene["LevelSystems/Script/Goals"].GetComponents<PlayerObjective>()[index];
}

TEST_F(TriggerTest, AnObjectiveTriggerCountingCompletionsWaitsForEachObjectiveOncePerEntry) {
  Build(
      "ChangeStateOnObjectiveStateChange: {triggerState: Completed, usePolling: false, "
      "playerObjective: ../Goals, newStateName: Last, targetStateMachine: ..}",
      kGoals);
  PlayerObjective::OnPlayerObjectiveComplete.Raise(&Goal(*scene, 0));
  EXPECT_EQ(Current(), "Watch");
  PlayerObjective::OnPlayerObjectiveComplete.Raise(&Goal(*scene, 1));
  EXPECT_EQ(Current(), "Last");

  // Left half way and entered again, it waits for both once more, and for nothing left over.
  machine->ChangeState(std::string("Watch"));
  // One completion is counted, then Watch is left. If that count survived, the other objective's
  // completion after re-entry would make two and move the script on too early.
  PlayerObjective::OnPlayerObjectiveComplete.Raise(&Goal(*scene, 0));
  machine->ChangeState(std::string("Next"));
  machine->ChangeState(std::string("Watch"));
  PlayerObjective::OnPlayerObjectiveComplete.Raise(&Goal(*scene, 1));
  EXPECT_EQ(Current(), "Watch");
  PlayerObjective::OnPlayerObjectiveComplete.Raise(&Goal(*scene, 0));
  EXPECT_EQ(Current(), "Last");
}

TEST_F(TriggerTest, APolledObjectiveTriggerCountsARepeatableObjectiveWaitingAgainAsDone) {
  for (bool countRepeatable : {true, false}) {
    Build(std::string("ChangeStateOnObjectiveStateChange: {triggerState: Completed, "
                      "playerObjective: ../Goals, targetStateMachine: .., "
                      "countMulticompleteObjectivesNotStartedAsCompleted: ") +
              (countRepeatable ? "true" : "false") + "}",
          kGoals);
    // No event is raised here: usePolling is left at its default, and the trigger reads the
    // objectives' states itself. The second objective is repeatable and has not been started, so
    // only the flag decides whether it counts as done.
    Goal(*scene, 0).state = ObjectiveState::Completed;
    Goal(*scene, 1).settings.completionBehaviour =
        PlayerObjectiveSettings::CompletionBehaviour::CanBeCompletedMultipleTimes;
    scene->RunTicks(2);
    EXPECT_EQ(Current(), countRepeatable ? "Next" : "Watch") << countRepeatable;
  }
}

TEST_F(TriggerTest, ObjectivesMustHoldTheirStateForTheWholeTimeAndAgainAfterReEntry) {
  // No hold time is authored, so the component's default applies: 1.9 s are too short and 2.1 s
  // are enough. The 1.5 s before the break must not count, or the script would move on 0.5 s into
  // the second hold.
  Build(
      "ChangeStateOnMultipleObjectivesChangedState: {triggerState: Completed, "
      "playerObjectives: [../Goals], targetStateMachine: ..}",
      kGoals);
  PlayerObjective& goal = Goal(*scene, 0);
  goal.state = ObjectiveState::Completed;
  scene->RunSeconds(1.5f);
  goal.state = ObjectiveState::InProgress;  // broken: the hold starts over
  // Ticks are needed between the two changes, otherwise the trigger would never see the objective
  // leave Completed.
  scene->RunTicks(2);
  goal.state = ObjectiveState::Completed;
  scene->RunSeconds(1.9f);
  EXPECT_EQ(Current(), "Watch");
  scene->RunSeconds(0.2f);
  EXPECT_EQ(Current(), "Next");

  // A hold cut short by leaving the state does not keep a re-entered state from moving on.
  goal.state = ObjectiveState::Completed;
  machine->ChangeState(std::string("Watch"));
  scene->RunSeconds(1);
  machine->ChangeState(std::string("Last"));
  machine->ChangeState(std::string("Watch"));
  scene->RunSeconds(2.1f);
  EXPECT_EQ(Current(), "Next");
}

TEST_F(TriggerTest, AChooserDecidesFromTheObjectiveAsItWasWhenEntered) {
  // The chooser takes its decision on entry, inside Build, but the state changes only on the next
  // tick. The objective was not complete on entry, so the false branch is taken, which has no name
  // and therefore steps to Next.
  Build(
      "ChooseStateBasedOnObjectiveState: {triggerState: Completed, playerObjective: ../Goals, "
      "newStateIfTrue: Last, targetStateMachineForTrue: .., targetStateMachineForFalse: ..}",
      kGoals);
  Goal(*scene, 0).state = ObjectiveState::Completed;  // later in the same frame: too late
  EXPECT_EQ(Current(), "Watch");
  scene->RunTicks(1);
  EXPECT_EQ(Current(), "Next");
}

TEST_F(TriggerTest, LandingTriggersFireOncePerEntryOnTheirPadsFlag) {
  // Both triggers sit on Watch and differ in their goal: landed steps to Next, landing jumps to
  // Last, so the state reached tells which one fired.
  Build(
      "ChangeStateWHenPlayerHasLanded: {spawnPointToCheck: ../Pad, targetStateMachine: ..}, "
      "ChangeStateWhenPlayerIsLanding: {spawnPointToCheck: ../Pad, targetStateMachine: .., "
      "newStateName: Last}",
      "        - {name: Pad, components: [PlayerSpawnPoint]}\n");
  auto& pad = *scene->Find("LevelSystems/Script/Pad")->GetComponent<PlayerSpawnPoint>();
  scene->RunTicks(2);
  EXPECT_EQ(Current(), "Watch");
  pad.landingInProgress = true;
  scene->RunTicks(1);
  EXPECT_EQ(Current(), "Last");

  machine->ChangeState(std::string("Watch"));
  // Cleared before the next tick, or the landing trigger would fire again on this second entry and
  // compete with the landed one.
  pad.landingInProgress = false;
  pad.playerHasLanded = true;
  scene->RunTicks(1);
  EXPECT_EQ(Current(), "Next");
}

}  // namespace
}  // namespace game
