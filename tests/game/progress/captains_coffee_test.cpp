/*
 * Checks that the CaptainsCoffee detector watches which remark InstantiateIngameText picked and
 * publishes its achievement after a delay. The tests set the picked index by hand, let scene time
 * run and compare the IDs collected from the message service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/test_scene.h"
#include "game/core/services/default_message_service.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/progress/detectors/captains_coffee.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {
namespace {

class CaptainsCoffeeTest : public ::testing::Test {
 protected:
  CaptainsCoffeeTest() { DependencyLocator::Register<IMessageService>(messages); }
  void SetUp() override { messages->Subscribe(this, &CaptainsCoffeeTest::Heard); }
  void TearDown() override { messages->Unsubscribe(this, &CaptainsCoffeeTest::Heard); }
  void Heard(const AchievementCompletedMessage& message) { heard.push_back(message.ShortID); }

  std::shared_ptr<DefaultMessageService> messages = std::make_shared<DefaultMessageService>();
  engine::TestScene scene{R"(
    name: Remark
    components: [InstantiateIngameText: {pickOneRandom: true}, CaptainsCoffee: {delayNotification: 2}]
  )"};
  // Bound while the fixture is being constructed, so it must stay declared after the scene it
  // looks into.
  InstantiateIngameText& text = *scene["Remark"].GetComponent<InstantiateIngameText>();
  std::vector<std::string> heard;
};

TEST_F(CaptainsCoffeeTest, TheSpiltCoffeeEarnsItAfterTheDelayAndOtherLinesDoNot) {
  text.previousRandomNr = 2;
  scene.RunSeconds(3);
  EXPECT_TRUE(heard.empty());
  text.previousRandomNr = 0;
  scene.RunSeconds(1.9f);
  EXPECT_TRUE(heard.empty());
  scene.RunSeconds(0.2f);
  EXPECT_EQ(heard, std::vector<std::string>{"CaptainsCoffee"});
  scene.RunSeconds(3);
  EXPECT_EQ(heard.size(), 1u);
}

// Switching the object off after one of the two seconds drops the pending report without using up
// the achievement. The following 2.1 seconds cover a whole new delay.
TEST_F(CaptainsCoffeeTest, AReportCutShortCanBeEarnedWhenTheRemarkComesBack) {
  text.previousRandomNr = 0;
  scene.RunSeconds(1);
  scene["Remark"].SetActive(false);  // the level ended before the report
  EXPECT_TRUE(heard.empty());
  scene["Remark"].SetActive(true);
  scene.RunSeconds(2.1f);
  EXPECT_EQ(heard, std::vector<std::string>{"CaptainsCoffee"});
}

}  // namespace
}  // namespace game
