/*
 * Runs scripted level states inside small scenes and checks when the state machine leaves them.
 * Most tests wrap authored components in a "Run" state that is followed by "After", so the current
 * state's name tells whether the actions were taken as finished. A counting action shows how often
 * a dispatch reached it. The rest cover branching by checkpoint, first with four made-up branches
 * and then against the scene files of the game's content.
 */
#include "game/level/scripting/execute_actions_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/storage/files.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/actions/state_action.h"
#include "game/level/actions/timer_action.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/level/scripting/go_to_checkpoint_state.h"
#include "game/level/scripting/set_checkpoint_reached_action.h"
#include "level_scene_text.h"

namespace game {

// Counts the "Execute" messages it receives and is ready at the first.
class CountingAction : public StateAction {
 public:
  // The component outlives a visit to its state, so a second entry adds to this count rather than
  // starting it again.
  int executes = 0;
  void Execute() override {
    ++executes;
    // Reporting Executed within the call means this action never holds its state back for longer
    // than the dispatch itself.
    ChangeState(State::Executed);
  }
  static void Describe(engine::Type<CountingAction>&) {}
};
REGISTER_COMPONENT(CountingAction, StateAction);

namespace {

using engine::SceneObject;
using engine::TestScene;

// A script whose first state runs the actions a test authors, followed by "After".
std::string Script(std::string_view firstState) {
  // The text passed in continues the Run object, so its first key must be indented by four spaces
  // to line up with "active". It needs no line break at its end, as the part that follows begins
  // with one.
  return std::string(R"(
name: Script
components:
  - GameObjectStateMachine: {useStateSequence: true, stateSequence: [Run, After]}
children:
  - name: Run
    active: false
)") + std::string(firstState) +
         R"(
  - {name: After, active: false}
  - {name: Box, position: [1, 2, 3], children: [{name: Lid}]}
)";
}

GameObjectStateMachine& MachineOf(TestScene& scene) {
  return *scene["Script"].GetComponent<GameObjectStateMachine>();
}

TEST(ExecuteActionsState, MovesOnWhenATimerRunsOutInGameTime) {
  TestScene scene(Script(R"(
    components: [ExecuteActionsState, TimerAction: {changeStateAfter: 3}])"));
  // The machine enters Run at the first ChangeState, and the timer is in progress straight away,
  // before a tick has run. Its 3 s have not passed after 2.9 s, but have after 3.1 s.
  GameObjectStateMachine& machine = MachineOf(scene);
  machine.ChangeState();
  auto& timer = *scene["Script/Run"].GetComponent<TimerAction>();
  EXPECT_EQ(timer.state, StateAction::State::InProgress);
  scene.RunSeconds(2.9f);
  EXPECT_EQ(machine.currentStateName(), "Run");
  scene.RunSeconds(0.2f);
  EXPECT_EQ(machine.currentStateName(), "After");
  EXPECT_TRUE(timer.previouslyExecuted());
}

TEST(ExecuteActionsState, ASequenceOfTwoActionsMovesOnOnceBothAreReady) {
  TestScene scene(Script(R"(
    components:
      - ExecuteActionsState: {executionMode: Sequence}
      - SetGameObjectActiveStateAction: {targets: [../Box], inlcudeChildren: true}
      - MoveObjectAction: {targetTransform: ../Box, position: [7, 8, 9], eulerAngles: [0, 90, 0]}
      - CountingAction)"));
  GameObjectStateMachine& machine = MachineOf(scene);
  int changes = 0;
  // Counts each state change, so a machine that left Run twice would show up as a third change.
  machine.OnStateChanged.Add([&](const std::string&) { ++changes; });
  machine.ChangeState();
  scene.RunTicks(3);

  EXPECT_EQ(machine.currentStateName(), "After");
  EXPECT_EQ(changes, 2);  // into Run, then on once
  // The first dispatch reached every action, and the state was left before a second.
  EXPECT_EQ(scene["Script/Run"].GetComponent<CountingAction>()->executes, 1);
  SceneObject* box = scene.Find("Script/Box");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->activeSelf());
  // activeSelf is the object's own flag and does not follow its parent's, so this shows that the
  // action switched Lid off as well as Box.
  EXPECT_FALSE(box->child(0).activeSelf());
  EXPECT_EQ(box->position(), glm::vec3(7, 8, 9));
}

// Having nothing to wait for does not count as finished: with no action to report ready, the state
// holds.
TEST(ExecuteActionsState, WithoutActionsItNeverMovesOn) {
  TestScene scene(Script("    components: [ExecuteActionsState]"));
  GameObjectStateMachine& machine = MachineOf(scene);
  machine.ChangeState();
  scene.RunTicks(10);
  EXPECT_EQ(machine.currentStateName(), "Run");
}

TEST(ExecuteActionsState, RunsAgainAtALaterEntryOnlyWhenRepeatable) {
  struct Case {
    const char* components;
    int executesAfterSecondEntry;
    const char* stateAfterSecondEntry;
  };
  // Without the flag the second entry executes nothing, so the count stays at 1 and the machine
  // remains in Run. With both the state and the action repeatable, the count reaches 2 and the
  // machine moves on again.
  for (Case c : {Case{"[ExecuteActionsState, CountingAction]", 1, "Run"},
                 Case{"[ExecuteActionsState: {repeatable: true}, CountingAction: {repeatable: "
                      "true}]",
                      2, "After"}}) {
    TestScene scene(Script(std::string("    components: ") + c.components));
    GameObjectStateMachine& machine = MachineOf(scene);
    machine.ChangeState();
    scene.RunTicks(2);
    ASSERT_EQ(machine.currentStateName(), "After");
    // Naming the state enters it directly, whereas the call without a name takes the next one in
    // the sequence.
    machine.ChangeState(std::string("Run"));
    scene.RunTicks(2);
    EXPECT_EQ(scene["Script/Run"].GetComponent<CountingAction>()->executes,
              c.executesAfterSecondEntry)
        << c.components;
    EXPECT_EQ(machine.currentStateName(), c.stateAfterSecondEntry) << c.components;
  }
}

TEST(TimerAction, ExecutedBeforeInitialisingLogsAndTakesOneFrame) {
  engine::ExpectErrorLog("TimerAction, cant execute from inactive state due to coroutine");
  TestScene scene("{name: Timer, components: [TimerAction: {changeStateAfter: 5}]}");
  auto& timer = *scene["Timer"].GetComponent<TimerAction>();
  // Execute is called before the scene has run a tick. The authored 5 s are then not waited for:
  // the timer is in progress now and done one tick later.
  timer.Execute();
  EXPECT_EQ(timer.state, StateAction::State::InProgress);
  scene.RunTicks(1);
  EXPECT_EQ(timer.state, StateAction::State::Executed);
}

TEST(GoToCheckpointState, EntersTheReplaysBranchOrTheFirst) {
  for (bool replay : {false, true}) {
    // Branches is authored inactive so that the replay settings can be made first; switching it on
    // is what makes the choice. Its four children all start active, so a single name left over
    // also proves that the other three were switched off.
    TestScene scene(testing::LevelSceneText(R"(
    - name: Branches
      components: [GoToCheckpointState: {goToCheckpointStates: [Zero, One, Two, Three]}]
      active: false
      children: [{name: Zero}, {name: One}, {name: Two}, {name: Three}]
)"));
    scene.Build();
    auto& manager = *LevelSystems::LevelManager();
    manager.SetIsReplay(replay);
    // The index is set in both passes. Without a replay it must be ignored, and the first branch,
    // Zero, is taken.
    manager.SetReplayCheckpointIndex(LevelCheckpointIndex::Three);
    scene["LevelSystems/Branches"].SetActive(true);
    std::string active;
    for (SceneObject* branch : scene["LevelSystems/Branches"].children())
      if (branch->activeSelf()) active += branch->name();
    EXPECT_EQ(active, replay ? "Three" : "Zero");
  }
}

// Every checkpoint that a shipped level's script records has its branch in each state that
// branches by checkpoint, where a replay from it goes on: a checkpoint without one would leave
// the replay nowhere.
TEST(GoToCheckpointState, AShippedLevelHasABranchForEveryCheckpointItsScriptRecords) {
  // Read as it is shipped, without the game around it to count its objects.
  engine::ExpectErrorLog(
      "LevelStats OnAddLevelObjectToGame will fail as GameSystems are not ready");
  // Counts the files that were really examined. Without the check at the end, the test would pass
  // on a folder where no scene matched.
  int levels = 0;
  for (const auto& file :
       std::filesystem::directory_iterator(engine::GameContentFolder() / "scenes")) {
    if (file.path().extension() != ".yaml") continue;
    const std::string text = engine::ReadFile(file.path()).bytes;
    // A plain text search sorts out the scenes that record no checkpoint before the cost of
    // building them.
    if (text.find("SetCheckpointReachedAction") == std::string::npos) continue;
    SCOPED_TRACE(file.path().filename().string());
    ++levels;
    TestScene scene(text);
    // A set, since several actions may record the same checkpoint. It starts with 0, so a size
    // above 1 means that at least one other index was found.
    std::set<int> recorded{0};  // a replay from the start
    for (const auto* action : scene.world().FindObjectsOfType<SetCheckpointReachedAction>(true))
      recorded.insert(static_cast<int>(action->checkPointIndex));
    EXPECT_GT(recorded.size(), 1u) << "the script's checkpoints were not found";
    // Each state that branches by checkpoint (the way in, a briefing) has a branch for each.
    const auto branchings = scene.world().FindObjectsOfType<GoToCheckpointState>(true);
    ASSERT_FALSE(branchings.empty());
    for (const GoToCheckpointState* branching : branchings) {
      SCOPED_TRACE(branching->object().name());
      for (int index : recorded) {
        // The bound is asserted first because a failed ASSERT leaves the test, which keeps the
        // next line from indexing past the end of the list.
        ASSERT_LT(index, static_cast<int>(branching->goToCheckpointStates.size())) << index;
        EXPECT_TRUE(branching->goToCheckpointStates[index]) << "no branch for " << index;
      }
    }
  }
  EXPECT_GE(levels, 1);
}

}  // namespace
}  // namespace game
