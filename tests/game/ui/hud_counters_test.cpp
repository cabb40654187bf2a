/*
 * Runs the score, credit and countdown labels in a scene without a scoring system, so that their
 * values come from raised scoring events and from a timer field that the test writes. The fixture
 * announces the credit counter's error about the missing level record before it builds the scene.
 * Each test then changes a value, runs frames where the label needs them, and reads the text.
 */
#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/level/scripts/countdown_timer.h"
#include "game/progress/scoring_system.h"
#include "game/ui/counters/score_counter.h"

namespace game {
namespace {

// HUD counters with no scoring system in the scene: they follow the scoring events alone.
class HudCountersTest : public ::testing::Test {
 protected:
  HudCountersTest() {
    engine::ExpectErrorLog(
        "Score Credit Counter is trying to access the currentLevelScore reocrd but it's null");
    scene.Build();
  }
  const std::string& Text(const char* path) {
    return scene[path].GetComponent<engine::UILabel>()->text();
  }

  engine::TestScene scene{R"(
    - name: Score
      components: [UILabel: {text: "000000"}, ScoreCounter: {countingSpeed: 2}]
    - name: Credits
      components: [UILabel: {text: "-"}, CreditCounter: {}]
    - name: Timer
      components: [CountdownTimer: {}]
    - name: Countdown
      components: [UILabel: {}, CountdownTimerLabel: {nameOfGameObjectWithTimer: Timer}]
  )"};
};

TEST_F(HudCountersTest, TheScoreCountsUpAFewPointsAFrameAndStopsAtItsGoal) {
  // Two points a frame give 2 and 4, then 5 instead of 6. The fourth frame shows 5 again.
  ScoringSystem::OnCurrentGameScoreUpdated.Raise(5);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    scene.RunTicks(1);
    shown.push_back(Text("Score"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"000002", "000004", "000005", "000005"}));

  // A lower score is not counted down to.
  ScoringSystem::OnCurrentGameScoreUpdated.Raise(1);
  scene.RunTicks(2);
  EXPECT_EQ(Text("Score"), "000005");
  // From 5 the first frame reaches 1000005 and the second stops at 1234567. The seven digits show
  // that six is the least width, not a limit.
  scene["Score"].GetComponent<ScoreCounter>()->countingSpeed = 1000000;
  ScoringSystem::OnCurrentGameScoreUpdated.Raise(1234567);
  scene.RunTicks(2);
  EXPECT_EQ(Text("Score"), "1234567");
}

TEST_F(HudCountersTest, CreditsShowEachUpdateAndMissThoseWhileHidden) {
  ScoringSystem::OnPlayerCreditsUpdated.Raise(12);
  EXPECT_EQ(Text("Credits"), "12");
  scene["Credits"].SetActive(false);
  ScoringSystem::OnPlayerCreditsUpdated.Raise(7);
  EXPECT_EQ(Text("Credits"), "12");
}

TEST_F(HudCountersTest, ACountdownShowsMinutesAndTwoDigitSeconds) {
  // Written by hand here: the timer itself counts the level's play time.
  auto* timer = scene["Timer"].GetComponent<CountdownTimer>();
  // An enabled timer could move currentTime during the tick, and 59.99 is close enough to the
  // minute to read 1:00 after that.
  timer->SetEnabled(false);
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{75.9f, "1:15"},  {65.07f, "1:05"}, {60, "1:00"},
               {59.99f, "0:59"}, {5, "0:05"},      {0.5f, "0:00"}};
  for (const auto& c : cases) {
    timer->currentTime = c.seconds;
    scene.RunTicks(1);
    EXPECT_EQ(Text("Countdown"), c.shown) << c.seconds;
  }
}

}  // namespace
}  // namespace game
