/*
 * Runs a challenge's cool-down inside a state machine and checks when it moves on to the next
 * state and whether an achievement message goes out. Enter writes the completion count and the
 * last end state onto the challenge, then switches the machine to CoolDown. Simulated time does
 * the rest, while a subscriber collects the ID from each achievement message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/test_scene.h"
#include "game/core/services/default_message_service.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {
namespace {

// A challenge script that enters its cool-down after each attempt; "Notice" stands for the
// notification shown on a first completion.
class CoolDown : public ::testing::Test {
 protected:
  // Runs after the scene member has been built and before SetUp subscribes.
  CoolDown() { DependencyLocator::Register<IMessageService>(messages); }
  void SetUp() override { messages->Subscribe(this, &CoolDown::Heard); }
  void TearDown() override { messages->Unsubscribe(this, &CoolDown::Heard); }
  void Heard(const AchievementCompletedMessage& message) { heard.push_back(message.ShortID); }

  // Both fields are written before ChangeState, so the cool-down finds them when it is entered.
  void Enter(int completions, ObjectiveState ended) {
    challenge().numberOfCompletions = completions;
    challenge().previousEndState = ended;
    machine().ChangeState("CoolDown");
  }
  PlayerObjective& challenge() { return *scene["Challenge"].GetComponent<PlayerObjective>(); }
  GameObjectStateMachine& machine() {
    return *scene["Script"].GetComponent<GameObjectStateMachine>();
  }

  // Declared before the scene and therefore destroyed after it.
  std::shared_ptr<DefaultMessageService> messages = std::make_shared<DefaultMessageService>();
  engine::TestScene scene{R"(
    - name: Challenge
      components: [PlayerObjective: {settings: {startTrigger: ExternalTrigger}}]
    - name: Notice
    - name: Script
      components:
        - GameObjectStateMachine: {useStateSequence: true, stateSequence: [CoolDown, Next]}
      children:
        - name: CoolDown
          active: false
          components:
            - PostObjectiveCoolDownState: {objectiveToCheck: /Challenge,
                                           firstTimeCompletedNotificationPrefab: /Notice,
                                           achievementShortID: LighthouseRun}
        - {name: Next, active: false}
  )"};
  std::vector<std::string> heard;
};

TEST_F(CoolDown, AFailureWithoutNoticeMovesOnAfterTheTwoDelays) {
  // Still cooling down at 1.45 s and in Next by 1.55 s, so the two delays together end between
  // these times.
  Enter(0, ObjectiveState::Failed);
  scene.RunSeconds(1.45f);
  EXPECT_EQ(machine().currentStateName(), "CoolDown");
  scene.RunSeconds(0.1f);
  EXPECT_EQ(machine().currentStateName(), "Next");
  EXPECT_TRUE(heard.empty());
}

TEST_F(CoolDown, TheFirstCompletionEarnsTheAchievementOnceAndLaterOnesDoNot) {
  // A count of 1 marks this completion as the first, so the achievement is sent.
  Enter(1, ObjectiveState::Completed);
  scene.RunSeconds(2.1f);
  EXPECT_EQ(machine().currentStateName(), "Next");
  EXPECT_EQ(heard, std::vector<std::string>{"LighthouseRun"});
  // The same state entered again with a count of 2 moves on as before but adds no second message.
  Enter(2, ObjectiveState::Completed);
  scene.RunSeconds(2.1f);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(CoolDown, ACompletionNeverCountedStaysInTheCoolDown) {
  // Completed with a count of 0 fits neither a failure nor a counted completion. After 3 s, well
  // beyond the 2.1 s that suffice above, the machine has still not moved.
  Enter(0, ObjectiveState::Completed);
  scene.RunSeconds(3);
  EXPECT_EQ(machine().currentStateName(), "CoolDown");
}

}  // namespace
}  // namespace game
