/*
 * Covers the text of a race's completion time, and the labels, colours and child widgets of the
 * race panel while a race goes on. The fixture switches the race's own component off, so its state
 * stays as the tests write it. Each panel test sets fields on the race, runs a tick and reads what
 * the panel made of them. The panel is tied to the race by eventSender, and to its labels by the
 * paths in the scene description.
 */
#include "game/ui/indicators/race_gameplay_event_indicator.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/objectives/race/race_objective_target.h"

namespace game {
namespace {

using SubState = RaceObjectiveTarget::InProgressSubState;

// Seconds are not split into minutes, so 65.07 reads 65:07, and they get no leading zero here.
// Digits past the hundredths are dropped: 8.456 gives 45, not 46.
TEST(RaceGameplayEventIndicator, ACompletionTimeKeepsItsHundredthsInTwoDigits) {
  EXPECT_EQ(RaceGameplayEventIndicator::CompletionTimeText(65.07f), "65:07");
  EXPECT_EQ(RaceGameplayEventIndicator::CompletionTimeText(8.456f), "8:45");
  EXPECT_EQ(RaceGameplayEventIndicator::CompletionTimeText(0), "0:00");
}

// The race panel driven by a race whose state the test sets by hand.
class RacePanelTest : public ::testing::Test {
 protected:
  RacePanelTest() {
    race = scene["Race"].GetComponent<RaceObjectiveTarget>();
    // Disabled so that the race does not move its own countdown or time on while the ticks run.
    race->SetEnabled(false);
    panel = scene["Hud/Panel"].GetComponent<RaceGameplayEventIndicator>();
    panel->eventSender = &scene["Race"];
    // The panel's first frame passes before the race is in progress, so each test starts with that
    // change still ahead of the panel's next frame.
    scene.RunTicks(1);
    race->objectiveTargetState = ObjectiveState::InProgress;
  }
  const std::string& Text(const char* path) { return Label(path).text(); }
  engine::UILabel& Label(const char* path) {
    return *scene[std::string("Hud/Panel/") + path].GetComponent<engine::UILabel>();
  }

  engine::TestScene scene{R"(
    - name: Race
      components: [RaceObjectiveTarget: {}]
    - name: Hud
      children:
        - name: Panel
          components:
            - RaceGameplayEventIndicator:
                startWidget: Start
                inProgressWidget: Racing
                completedWidget: Done
                failedWidget: Failed
                startCountDown: Start/Count
                timeRemainingSeconds: Racing/Seconds
                deliminatorLabel: Racing/Colon
                timeRemainingHundreds: Racing/Hundredths
                currentLapLabel: Racing/Lap
                lapsRequiredLabel: Racing/Laps
          children:
            - {name: Start, children: [{name: Count, components: [UILabel: {}]}]}
            - name: Racing
              children:
                - {name: Seconds, components: [UILabel: {}]}
                - {name: Colon, components: [UILabel: {}]}
                - {name: Hundredths, components: [UILabel: {}]}
                - {name: Lap, components: [UILabel: {}]}
                - {name: Laps, components: [UILabel: {}]}
            - {name: Done}
            - {name: Failed}
  )"};
  RaceObjectiveTarget* race = nullptr;
  RaceGameplayEventIndicator* panel = nullptr;
};

TEST_F(RacePanelTest, CountsDownThenShowsTheTimeLeftAndTheLaps) {
  race->inProgressSubState = SubState::CountingDown;
  std::vector<std::string> shown;
  // The count is cut to whole seconds, 3.9 showing 3 and 1.2 showing 1; with less than a second
  // left, 0.4, it gives way to the word.
  for (float left : {3.9f, 2.5f, 1.2f, 0.4f}) {
    race->remainingCountDownToStart = left;
    scene.RunTicks(1);
    shown.push_back(Text("Start/Count"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "GO!"}));

  race->inProgressSubState = SubState::Racing;
  // One time is spread over two labels of two digits each, so here, unlike in the completion text,
  // the 8 is padded to 08.
  race->remainingTime = 8.456f;
  race->currentLap = 2;
  race->numberOfLapsRequired = 3;
  scene.RunTicks(1);
  EXPECT_FALSE(scene["Hud/Panel/Start"].activeSelf());
  EXPECT_EQ(Text("Racing/Seconds"), "08");
  EXPECT_EQ(Text("Racing/Hundredths"), "45");
  EXPECT_EQ(Text("Racing/Lap"), "2");
  EXPECT_EQ(Text("Racing/Laps"), "3");
}

TEST_F(RacePanelTest, TheWordsComeInThirdsAndAPauseOfTheHudDoesNotStartThemAgain) {
  using Word = RaceGameplayEventIndicator::LiteralCountDownState;
  panel->countdownType = RaceGameplayEventIndicator::CountdownType::ReadySteadyGo;
  race->inProgressSubState = SubState::CountingDown;
  // Of three seconds each word gets one. With 2.05 left 0.95 has gone, still Ready; with 1.95 left
  // 1.05 has gone, so Steady; with 0.95 left 2.05 has gone, so Go.
  race->countDownToStart = 3;
  race->remainingCountDownToStart = 3;
  scene.RunTicks(1);
  EXPECT_EQ(panel->literalCountDownState, Word::Ready);
  EXPECT_EQ(Text("Start/Count"), "Ready");
  race->remainingCountDownToStart = 2.05f;
  scene.RunTicks(1);
  EXPECT_EQ(panel->literalCountDownState, Word::Ready) << "not yet a third gone";
  race->remainingCountDownToStart = 1.95f;
  scene.RunTicks(1);
  EXPECT_EQ(Text("Start/Count"), "Steady");

  // The panel's parent is switched, not the panel, and the time left stays at 1.95 throughout, so
  // words that started again would show up as Ready.
  scene["Hud"].SetActive(false);
  scene.RunTicks(1);
  scene["Hud"].SetActive(true);
  scene.RunTicks(2);
  EXPECT_EQ(panel->literalCountDownState, Word::Steady);
  EXPECT_EQ(Text("Start/Count"), "Steady");

  race->remainingCountDownToStart = 0.95f;
  scene.RunTicks(1);
  EXPECT_EQ(panel->literalCountDownState, Word::Go);
  EXPECT_EQ(Text("Start/Count"), "GO!");
}

TEST_F(RacePanelTest, TheTimeTurnsToTheWarningColourAtTheThresholdWithTwoDigitHundredths) {
  race->inProgressSubState = SubState::Racing;
  race->criticalTimeThreshold = 5;
  race->remainingTime = 12.5f;
  scene.RunTicks(1);
  EXPECT_EQ(Label("Racing/Seconds").color, panel->normalCounterColour);
  // A time equal to the threshold already counts as critical. The colon has to change along with
  // the digits.
  race->remainingTime = 5;
  scene.RunTicks(1);
  for (const char* label : {"Racing/Seconds", "Racing/Colon", "Racing/Hundredths"})
    EXPECT_EQ(Label(label).color, panel->criticalCounterColour) << label;
  // Five hundredths must read 05, since a bare 5 after the colon would look like half a second.
  race->remainingTime = 4.05f;
  scene.RunTicks(1);
  EXPECT_EQ(Text("Racing/Seconds"), "04");
  EXPECT_EQ(Text("Racing/Hundredths"), "05");
}

TEST_F(RacePanelTest, ATimeOutShowsTheFailedPanelAlone) {
  race->inProgressSubState = SubState::Racing;
  // A frame of racing first, so that the panel meets the time-out as a change. The objective
  // itself stays InProgress: the sub-state alone has to bring up the failed panel.
  scene.RunTicks(1);
  race->inProgressSubState = SubState::TimeOut;
  scene.RunTicks(1);
  EXPECT_TRUE(scene["Hud/Panel/Failed"].activeSelf());
  EXPECT_FALSE(scene["Hud/Panel/Racing"].activeSelf());
}

}  // namespace
}  // namespace game
