/*
 * Checks that the IceBreaker detector awards its achievement for five icebergs destroyed in a row
 * with no gap above 1.25 seconds. The tests report destructions through GamePlayStatsScript, let
 * scene time pass between them and count the resulting completion messages.
 */
#include "game/progress/detectors/ice_breaker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/test_scene.h"
#include "game/core/services/default_message_service.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/progress/scoring/game_play_stats_script.h"

namespace game {
namespace {

// Builds the scene text with a detector, one buoy without the Iceberg subtype and six icebergs,
// one more than a run needs, so that a broken run can be continued.
std::string Icebergs() {
  std::string yaml = R"(
    - name: Detector
      components: [IceBreaker: {maxTimeInBetween: 1.25, requiredSequenceLength: 5}]
    - name: Buoy
      components:
        - DestructibleObject
        - GamePlayStatsScript: {type: DestructibleObject, reportScoreWhenDestroyedWithWeapons: true,
                                baseScoreValue: 25}
)";
  for (int i = 0; i < 6; ++i) {
    // The indentation must match the list items above, since the pieces are joined into a single
    // YAML list.
    yaml += "    - name: Ice" + std::to_string(i) + R"(
      components:
        - DestructibleObject: {subType: Iceberg}
        - GamePlayStatsScript: {type: DestructibleObject, reportScoreWhenDestroyedWithWeapons: true,
                                baseScoreValue: 25}
)";
  }
  return yaml;
}

class IceBreakerTest : public ::testing::Test {
 protected:
  IceBreakerTest() { DependencyLocator::Register<IMessageService>(messages); }
  void SetUp() override { messages->Subscribe(this, &IceBreakerTest::Heard); }
  void TearDown() override { messages->Unsubscribe(this, &IceBreakerTest::Heard); }
  void Heard(const AchievementCompletedMessage& message) {
    if (message.ShortID == "IceBreaker") ++awards;
  }
  void Break(const std::string& name) {
    scene[name].GetComponent<GamePlayStatsScript>()->ReportStatsForDestroyedWithWeapons();
  }

  std::shared_ptr<DefaultMessageService> messages = std::make_shared<DefaultMessageService>();
  engine::TestScene scene{Icebergs()};
  int awards = 0;
};

// The limit applies to each gap and not to the whole run: the breaks are one second apart, so the
// fifth comes after four seconds and still counts. The buoy in between leaves the count at four.
TEST_F(IceBreakerTest, FiveIcebergsInQuickSuccessionEarnIt) {
  for (int i = 0; i < 4; ++i) {
    Break("Ice" + std::to_string(i));
    scene.RunSeconds(1);
  }
  Break("Buoy");  // not ice: neither counts nor breaks the run
  EXPECT_EQ(awards, 0);
  Break("Ice4");
  EXPECT_EQ(awards, 1);
  EXPECT_EQ(scene["Detector"].GetComponent<IceBreaker>()->state, IceBreaker::State::Completed);
}

// Four quick breaks are followed by 1.5 seconds, which exceeds 1.25. The count is already 0 before
// the next break, so the detector resets it as time passes. Two more breaks make six in total but
// a run of only two, hence no award.
TEST_F(IceBreakerTest, AGapLongerThanAllowedStartsTheCountAgain) {
  for (int i = 0; i < 4; ++i) Break("Ice" + std::to_string(i));
  scene.RunSeconds(1.5f);
  EXPECT_EQ(scene["Detector"].GetComponent<IceBreaker>()->currentSequenceLength, 0);
  Break("Ice4");
  Break("Ice5");
  EXPECT_EQ(awards, 0);
}

}  // namespace
}  // namespace game
