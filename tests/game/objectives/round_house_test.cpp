/*
 * Flies rounds through a ring of six checkpoints and checks when a round completes, fails or adds
 * to a chain. Fly raises the checkpoints' events one second apart and returns the target's state
 * after the last one. The target counts the rounds done in one go, while a subscriber collects the
 * achievements sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/services/default_message_service.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/objectives/challenges/round_house_checkpoint.h"
#include "game/objectives/challenges/round_house_objective_target.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {
namespace {

// A ring of six checkpoints around a ship.
class RoundHouse : public ::testing::Test {
 protected:
  RoundHouse() { DependencyLocator::Register<IMessageService>(messages); }
  void SetUp() override {
    messages->Subscribe(this, &RoundHouse::Heard);
    std::string ring;
    for (int i = 0; i < 6; ++i) {
      ring += "{name: C" + std::to_string(i) + ", components: [RoundHouseCheckpoint]},";
    }
    scene.emplace(R"(
      name: Ship
      components:
        - InstantiateIngameText
        - RoundHouseObjectiveTarget: {completedText: Round house, maxTriggerInterval: 6,
                                      checkpoints: [C0, C1, C2, C3, C4, C5]}
      children: [)" +
                  ring + "]");
    scene->RunTicks(1);
    target = (*scene)["Ship"].GetComponent<RoundHouseObjectiveTarget>();
  }
  void TearDown() override { messages->Unsubscribe(this, &RoundHouse::Heard); }
  void Heard(const AchievementCompletedMessage& message) { heard.push_back(message.ShortID); }

  ObjectiveState Fly(const std::vector<int>& passes) {
    for (int pass : passes) {
      auto* checkpoint =
          (*scene)["Ship/C" + std::to_string(pass)].GetComponent<RoundHouseCheckpoint>();
      checkpoint->OnCheckpointTriggered.Raise(checkpoint);
      // One second is well under the maxTriggerInterval of 6, so passes within a Fly call do not
      // break the chain.
      scene->RunSeconds(1);
    }
    return target->objectiveTargetState;
  }

  std::shared_ptr<DefaultMessageService> messages = std::make_shared<DefaultMessageService>();
  // Optional so that it can be built in SetUp, after the constructor has registered the message
  // service.
  std::optional<engine::TestScene> scene;
  RoundHouseObjectiveTarget* target = nullptr;
  std::vector<std::string> heard;
};

TEST_F(RoundHouse, AFullRingEitherWayRoundCompletes) {
  engine::ExpectErrorLog("Cant initialize text prefab");
  // Seven passes close a ring of six, since the first checkpoint has to come round again. The four
  // rings cover both directions and the wrap between 5 and 0 each way.
  const std::vector<std::vector<int>> rings{
      {2, 3, 4, 5, 0, 1, 2}, {2, 1, 0, 5, 4, 3, 2}, {5, 0, 1, 2, 3, 4, 5}, {0, 5, 4, 3, 2, 1, 0}};
  int count = 0;
  for (const auto& passes : rings) {
    EXPECT_EQ(Fly(passes), ObjectiveState::Completed) << passes[1];
    // The count carries on from ring to ring, even when the direction or the starting checkpoint
    // changes.
    EXPECT_EQ(target->numberOfRoundHousesInOneGO, ++count);
  }
  EXPECT_EQ(target->_currentDisplayText, "Round house x 4");
  EXPECT_EQ(heard, std::vector<std::string>{"RoundHouse"}) << "only the first earns it";
}

TEST_F(RoundHouse, AWrongCheckpointFailsTheAttemptAndThePassAfterStartsAnew) {
  // Passing the starting checkpoint again gives no direction, so the attempt stays in Starting.
  EXPECT_EQ(Fly({2, 2}), ObjectiveState::Starting);
  EXPECT_EQ(Fly({4}), ObjectiveState::InProgress) << "not a neighbour: nothing to follow";
  // 5 is next to 4, but no direction was set by the jump from 2 to 4, so this pass fails as well.
  EXPECT_EQ(Fly({5}), ObjectiveState::Failed);
  EXPECT_EQ(Fly({1}), ObjectiveState::Starting);
  // After the fresh start at 1, going to 2 sets the direction upward; 4 skips 3 and fails.
  EXPECT_EQ(Fly({2, 4}), ObjectiveState::Failed);
  EXPECT_TRUE(heard.empty());
}

TEST_F(RoundHouse, ALongPauseStartsTheChainAgain) {
  engine::ExpectErrorLog("Cant initialize text prefab");
  Fly({0, 1, 2, 3, 4, 5, 0});
  Fly({1, 2, 3, 4, 5, 0, 1});
  EXPECT_EQ(target->numberOfRoundHousesInOneGO, 2);
  // 7 s exceeds the allowed interval of 6, so the next full ring counts as 1 and not as 3.
  scene->RunSeconds(7);
  Fly({1, 2, 3, 4, 5, 0, 1});
  EXPECT_EQ(target->numberOfRoundHousesInOneGO, 1);
}

}  // namespace
}  // namespace game
