/*
 * Drives a mission manager inside a level scene built from text and checks the mission's state
 * beside the level's. The fixture builds the scene, marks the level systems ready and waits for
 * LevelReady. StartLevel then puts the state machine in Opening, and a step along the sequence
 * enters Play, where the mission becomes InProgress. From there the tests end the mission by call,
 * by the sequence or by a failed critical objective, and check that a repeated request changes
 * nothing.
 */
#include "game/level/missions/mission_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission.h"
#include "game/level/registry/level_systems.h"
#include "level_scene_text.h"

namespace game {
namespace {

using engine::TestScene;
using State = MissionManager::State;

// Opening -> Play (starts the mission) -> Done (content complete, then a win after 0.5 s), and
// an evaluation state that fails the level at once.
constexpr const char* kMission = R"(
    - name: MissionManager
      components:
        - MissionManager: {missionStateFSM: ., goToStateWhenMissionEnds: Evaluate}
        - BasicMission
        - GameObjectStateMachine:
            useStateSequence: true
            stateSequence: [Opening, Play, Done, Evaluate]
      children:
        - {name: Opening, active: false}
        - {name: Play, active: false, components: [InProgressState]}
        - name: Done
          active: false
          components: [ChangeStateToContentComplete, SendLevelCompleted: {delay: 0.5}]
        - {name: Evaluate, active: false, components: [SendLevelFailed]}
)";

class MissionTest : public ::testing::Test {
 protected:
  MissionTest() : scene(testing::LevelSceneText(kMission)) {
    scene.Build();
    LevelSystems::isReady = true;  // stands in for the main scene
    // Tests call StartLevel straight away, so the level has to be ready here. A fatal ASSERT
    // returns from its function and does not compile in a constructor, hence EXPECT.
    EXPECT_TRUE(scene.Eventually(1, [&] { return level().levelState == LevelState::LevelReady; }));
  }
  LevelManager& level() { return *scene["LevelSystems/LevelManager"].GetComponent<LevelManager>(); }
  MissionManager& missions() { return *LevelSystems::MissionManager(); }
  GameObjectStateMachine& machine() { return *missions().missionStateFSM; }
  // Without an argument the machine advances along stateSequence: Opening to Play, then Play to
  // Done.
  void Step() { machine().ChangeState(); }

  TestScene scene;
};

TEST_F(MissionTest, StartsWithTheLevelAndOnlyOnce) {
  engine::ExpectErrorLog("MissionManager can't StartMission as it has already started");
  EXPECT_EQ(machine().currentStateName(), "");
  level().StartLevel();
  EXPECT_EQ(machine().currentStateName(), "Opening");
  EXPECT_EQ(missions().state, State::NotStarted);
  Step();
  EXPECT_EQ(missions().state, State::InProgress);
  // Moving on from InProgress first makes a wrongful restart visible: it would show as InProgress
  // instead of ContentComplete.
  missions().ContentComplete();
  missions().StartMission();
  EXPECT_EQ(missions().state, State::ContentComplete);
}

TEST_F(MissionTest, EndingGoesToTheEvaluationStateOnce) {
  level().StartLevel();
  Step();
  missions().EndMission();
  EXPECT_EQ(missions().state, State::Ended);
  EXPECT_EQ(machine().currentStateName(), "Evaluate");
  scene.RunTicks(2);  // a wait of no time still ends in the next tick
  EXPECT_EQ(level().levelState, LevelState::Failed);

  engine::ExpectErrorLog("already started");
  // Leaving Evaluate by hand lets the last check tell whether a second EndMission would jump there
  // again.
  machine().ChangeState(std::string("Play"));
  missions().EndMission();  // only a warning
  EXPECT_EQ(machine().currentStateName(), "Play");
}

TEST_F(MissionTest, ADirectResultArrivesAfterItsDelayAndOnlyOnce) {
  level().StartLevel();
  Step();
  // The second step enters Done. Its 0.5 s delay falls between the checks at 0.4 s and 0.4 + 0.2 =
  // 0.6 s.
  Step();
  EXPECT_EQ(missions().state, State::ContentComplete);
  scene.RunSeconds(0.4f);
  EXPECT_EQ(level().levelState, LevelState::Ingame);
  scene.RunSeconds(0.2f);
  EXPECT_EQ(level().levelState, LevelState::Completed);

  // Counting starts after the first win, so a count of 0 means that entering Done again sent no
  // second result. The one-second run is twice the delay.
  int completions = 0;
  LevelManager::OnLevelStateChanged.Add(
      [&](LevelState s) { completions += s == LevelState::Completed; });
  machine().ChangeState(std::string("Opening"));
  machine().ChangeState(std::string("Done"));
  scene.RunSeconds(1);
  EXPECT_EQ(completions, 0);
  // The handler holds a reference to the local counter and the event outlives this test, so it
  // must be removed before the counter goes out of scope.
  LevelManager::OnLevelStateChanged.Clear();
}

TEST_F(MissionTest, ACriticalFailureEndsTheMissionUnlessTheMissionGoesOn) {
  level().StartLevel();
  Step();
  Mission& mission = *missions().mission;
  // The same failure is reported twice with the flag flipped between, so the flag alone decides
  // whether the mission ends.
  mission.missionCriticalObjectiveFailsLevel = false;
  mission.OnMissionCriticalObjectiveFailed();
  EXPECT_EQ(missions().state, State::InProgress);
  mission.missionCriticalObjectiveFailsLevel = true;
  mission.OnMissionCriticalObjectiveFailed();
  EXPECT_EQ(missions().state, State::Ended);
}

}  // namespace
}  // namespace game
