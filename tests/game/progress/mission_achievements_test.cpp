/*
 * Checks that EarnedWings and AchievementObjective announce their achievements when their objects
 * are switched on, and only once the mission has succeeded. The fixture subscribes to
 * AchievementCompletedMessage and collects each ShortID in heard, so a test can compare both the
 * announcements and their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/test_scene.h"
#include "game/core/services/default_message_service.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/level/missions/mission.h"
#include "game/progress/detectors/achievement_objective.h"

namespace game {
namespace {

class MissionAchievementsTest : public ::testing::Test {
 protected:
  MissionAchievementsTest() { DependencyLocator::Register<IMessageService>(messages); }
  void SetUp() override { messages->Subscribe(this, &MissionAchievementsTest::Heard); }
  // The subscription refers to this fixture, so it has to end before the fixture is destroyed.
  void TearDown() override { messages->Unsubscribe(this, &MissionAchievementsTest::Heard); }
  void Heard(const AchievementCompletedMessage& message) { heard.push_back(message.ShortID); }

  std::shared_ptr<DefaultMessageService> messages = std::make_shared<DefaultMessageService>();
  engine::TestScene scene{R"(
    - name: Level
      components: [LevelSystems]
    - {name: LevelObjects}
    - name: MissionManager
      components: [MissionManager, BasicMission]
    - {name: EndSequence, active: false, components: [EarnedWings]}
    - name: Cooldown
      active: false
      components: [AchievementObjective: {achievementID: LighthouseRun}]
  )"};
  std::vector<std::string> heard;
};

TEST_F(MissionAchievementsTest, AreAnnouncedOnlyAfterASuccessfulMission) {
  scene["EndSequence"].SetActive(true);
  scene["Cooldown"].SetActive(true);
  EXPECT_TRUE(heard.empty());
  // Switching an object on is what triggers its announcement, so both go off again before the
  // second attempt.
  scene["EndSequence"].SetActive(false);
  scene["Cooldown"].SetActive(false);

  scene["MissionManager"].GetComponent<Mission>()->succees = true;
  scene["EndSequence"].SetActive(true);
  scene["Cooldown"].SetActive(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"Wings", "LighthouseRun"}));

  scene["Cooldown"].SetActive(false);
  scene["Cooldown"].SetActive(true);  // already announced
  EXPECT_EQ(heard.size(), 2u);
  // Progress stays at 100 after the repeated activation, which added no third message.
  EXPECT_FLOAT_EQ(scene["Cooldown"].GetComponent<AchievementObjective>()->progress, 100);
}

}  // namespace
}  // namespace game
