// The HUD's small counters against the scoring they show: the minutes-and-seconds text, the
// score that counts up, the credits, the multiplier and its cool-down bar, a scripted countdown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../partial_start.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_progress_bar.h"
#include "game/core/systems/game_systems.h"
#include "game/level/scripts/countdown_timer.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/progress/scoring/scoring_multiplier_system.h"
#include "game/progress/scoring_system.h"
#include "game/ui/counters/boarding_counter_label.h"
#include "game/ui/counters/score_counter.h"
#include "game/ui/gui_system.h"
#include "game/ui/hud/optmised_time_to_formatted_string_formatter.h"
#include "game/ui/indicators/game_play_event_indicator_manager.h"
#include "game/ui/indicators/kinds/stop_boarding_objective_game_play_event_indicator.h"

namespace game {
namespace {

using engine::TestScene;
using engine::UILabel;

TEST(MinutesAndSecondsText, ShowsWholeMinutesAndTwoDigitSecondsNeverBelowNothing) {
  // The fraction is cut off, not rounded, so 59.99 stays 0:59 instead of reading 1:00. Negative
  // times are held at zero as a whole: -75 gives 0:00, with no minus sign and no stray minutes or
  // seconds.
  struct Case {
    float seconds;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{75.9f, "1:15"},
                                         {5, "0:05"},
                                         {0, "0:00"},
                                         {59.99f, "0:59"},
                                         {60, "1:00"},
                                         {754, "12:34"},
                                         {-3, "0:00"},
                                         {-75, "0:00"}})
    EXPECT_EQ(OptmisedTimeToFormattedStringFormatter::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(MinutesAndSecondsText, TellsItsListenersOnlyWhenTheShownTextChanges) {
  OptmisedTimeToFormattedStringFormatter formatter;
  std::vector<std::string> told;
  formatter.OnCounterUpdated.Add([&](const std::string& text) { told.push_back(text); });

  // 59.99 and 59.2 share 0:59, 60 and 60.9 share 1:00, and the last three all read 0:00, so seven
  // calls may tell the listener three times only.
  for (float seconds : {59.99f, 59.2f, 60.0f, 60.9f, -0.5f, -2.0f, 0.4f})
    formatter.SetCurrentTime(seconds);

  EXPECT_EQ(told, (std::vector<std::string>{"0:59", "1:00", "0:00"}));
  EXPECT_EQ(formatter.formattedString, "0:00");
}

// The main scene's registry with a scoring system; the HUD stays away until it is bound.
constexpr const char* kHud = R"(
  - {name: GameSystems, components: [GameSystems]}
  - {name: ScreenManager}
  - {name: GUISystem, components: [GUISystem]}
  - name: ScoringSystem
    components: [ScoringSystem: {scoringMultiplierSystem: Multiplier}]
    children: [{name: Multiplier, components: [ScoringMultiplierSystem]}]
  - name: Hud
    active: false
    children:
      - {name: Score, components: [UILabel: {text: "------"}, ScoreCounter: {countingSpeed: 1}]}
      - {name: Credits, components: [UILabel, CreditCounter]}
      - {name: Multiplier, components: [UILabel, BonusMultiplierLabel]}
      - {name: CycleBar, components: [UIProgressBar, BonusMeterProgressBar: {DisplayMode: Cycle}]}
      - {name: TotalBar, components: [UIProgressBar, BonusMeterProgressBar: {DisplayMode: Total}]}
      - {name: Countdown, components: [UILabel, CountdownTimerLabel: {nameOfGameObjectWithTimer: Clock}]}
  - {name: Clock, components: [CountdownTimer]}
)";

// Brings the scene to the point where the counters can bind, with the Hud object still inactive. A
// test first writes the score, credits or multiplier it needs and then calls ShowHud, so the
// counters wake up with those values already in place. Later changes arrive through raised events
// or by writing the settings and the cool-down directly.
class HudCounterRules : public ::testing::Test {
 protected:
  HudCounterRules() {
    ExpectAStartThatStopsForWantOfSubsystems();
    scene.Build();
    scene["GUISystem"].GetComponent<GUISystem>()->isReady = true;
    scene.RunTicks(2);
    // Set by hand after the two ticks, since the start in this scene stops before the systems are
    // all there. ShowHud must come later than this.
    GameSystems::isReady = true;
    // The scoring system reads the fixture's own settings object, so a test can change the
    // multiplier by plain assignment and see it on the next frame.
    scoring().m_settings = &settings;
  }

  ScoringSystem& scoring() { return *scene["ScoringSystem"].GetComponent<ScoringSystem>(); }
  ScoringMultiplierSystem& coolDown() {
    return *scene["ScoringSystem/Multiplier"].GetComponent<ScoringMultiplierSystem>();
  }
  std::string Text(const char* path) { return scene[path].GetComponent<UILabel>()->text(); }
  float Bar(const char* path) { return scene[path].GetComponent<engine::UIProgressBar>()->value(); }
  void ShowHud() { scene["Hud"].SetActive(true); }

  TestScene scene{kHud};
  ScoringSettings settings;
};

TEST_F(HudCounterRules, TheScoreCountsUpOnePointAFrameToTheNewScoreAndNeverDown) {
  // The record is filled before the HUD wakes, so the label replaces its dashes with 000100 at
  // once and does not count up from zero.
  scoring().currentGameScoreRecord.score = 100;
  ShowHud();
  EXPECT_EQ(Text("Hud/Score"), "000100");

  // At a countingSpeed of 1 the gap from 100 to 105 takes five frames. The two extra frames show
  // that the counter rests once it has arrived.
  ScoringSystem::OnCurrentGameScoreUpdated.Raise(105);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 7; ++frame) {
    scene.RunTicks(1);
    shown.push_back(Text("Hud/Score"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"000101", "000102", "000103", "000104", "000105",
                                             "000105", "000105"}));

  // A goal below the shown score is ignored: after five frames the label still reads 105, not 100
  // or 90.
  ScoringSystem::OnCurrentGameScoreUpdated.Raise(90);
  scene.RunTicks(5);
  EXPECT_EQ(Text("Hud/Score"), "000105");
}

TEST_F(HudCounterRules, AFastCountStopsAtTheScoreItCountsTo) {
  // Kept on purpose: the count never shows more than was scored, even with a large step.
  scene["Hud/Score"].GetComponent<ScoreCounter>()->countingSpeed = 3;
  ShowHud();
  // With a step of 3 the count goes 3, 6 and then 7, because a full third step would show 9. The
  // remaining ticks must leave it at 7.
  ScoringSystem::OnCurrentGameScoreUpdated.Raise(7);
  scene.RunTicks(1);
  EXPECT_EQ(Text("Hud/Score"), "000003");
  scene.RunTicks(4);
  EXPECT_EQ(Text("Hud/Score"), "000007");
}

TEST_F(HudCounterRules, CreditsMissedWhileAwayAreShownWhenTheCounterComesBack) {
  // The counter takes its first value from the level's record when it wakes. After that the raised
  // event alone is enough to change the label, as the 3 below shows, for the record still holds 4
  // at that point.
  scoring().currentLevelScoreRecord.credits = 4;
  ShowHud();
  EXPECT_EQ(Text("Hud/Credits"), "4");
  ScoringSystem::OnPlayerCreditsUpdated.Raise(3);
  EXPECT_EQ(Text("Hud/Credits"), "3");

  scene["Hud"].SetActive(false);
  scoring().currentLevelScoreRecord.credits = 1;
  ScoringSystem::OnPlayerCreditsUpdated.Raise(1);
  // Puts the old text back while the HUD is away. The 1 expected after reactivation can then only
  // come from the counter reading the record again, not from the event raised while it was
  // inactive.
  scene["Hud/Credits"].GetComponent<UILabel>()->SetText("3");
  scene["Hud"].SetActive(true);
  EXPECT_EQ(Text("Hud/Credits"), "1");
}

TEST_F(HudCounterRules, TheMultiplierIsShownWithItsSignWhenItChanges) {
  ShowHud();
  scene.RunTicks(1);
  EXPECT_EQ(Text("Hud/Multiplier"), "1x");
  // No event is raised for this change, so the label has to pick up the new multiplier from the
  // settings by itself on the next frame.
  settings.scoringMultiplier = 3;
  scene.RunTicks(1);
  EXPECT_EQ(Text("Hud/Multiplier"), "3x");
}

TEST_F(HudCounterRules, TheCoolDownBarRisesAtOnceAndSinksAFifthOfTheGapAFrame) {
  // The cycle bar shows 80 percent as 0.8. The total bar adds the full steps below the current one
  // and divides by the maximum: (0.8 + 3 - 2) / 4 = 0.45. Both values lie above the bars' starting
  // point, so they are reached in a single frame.
  settings.maxMultiplier = 4;
  settings.scoringMultiplier = 3;
  coolDown().coolDownCycleReminingPercent = 80;
  ShowHud();
  scene.RunTicks(1);
  EXPECT_FLOAT_EQ(Bar("Hud/CycleBar"), 0.8f);
  EXPECT_FLOAT_EQ(Bar("Hud/TotalBar"), (0.8f + 3 - 2) / 4);

  // The target is now below the bar, so each frame closes a fifth of the remaining gap: 0.8 goes
  // to 0.7, and 0.7 then goes to 0.7 - 0.4 * 0.2 = 0.62.
  coolDown().coolDownCycleReminingPercent = 30;
  scene.RunTicks(1);
  EXPECT_NEAR(Bar("Hud/CycleBar"), 0.8f + (0.3f - 0.8f) * 0.2f, 1e-5f);
  scene.RunTicks(1);
  EXPECT_NEAR(Bar("Hud/CycleBar"), 0.7f + (0.3f - 0.7f) * 0.2f, 1e-5f);

  // Back at one the bars sink towards empty, gradually.
  settings.scoringMultiplier = 1;
  // One frame must lower the total bar without emptying it. The upper bound (0.8 + 1) / 4 is the
  // same 0.45 that the bar stood at in the first frame.
  scene.RunTicks(1);
  const float sinking = Bar("Hud/TotalBar");
  EXPECT_GT(sinking, 0.0f);
  EXPECT_LT(sinking, (0.8f + 1) / 4);
  // Each frame keeps four fifths of what is left, so the bars approach zero without a final jump.
  // After 120 frames the remainder is far below the tolerance of 1e-3.
  scene.RunTicks(120);
  EXPECT_NEAR(Bar("Hud/CycleBar"), 0, 1e-3f);
  EXPECT_NEAR(Bar("Hud/TotalBar"), 0, 1e-3f);
}

TEST_F(HudCounterRules, AScriptedCountdownIsShownInMinutesAndSecondsEachFrame) {
  ShowHud();
  auto& clock = *scene["Clock"].GetComponent<CountdownTimer>();
  // The label finds this timer through the object name Clock given in the scene. 125.7 is 2 * 60 +
  // 5.7, so it reads 2:05 with the fraction dropped.
  clock.currentTime = 125.7f;
  scene.RunTicks(1);
  EXPECT_EQ(Text("Hud/Countdown"), "2:05");
  clock.currentTime = 9.2f;
  scene.RunTicks(1);
  EXPECT_EQ(Text("Hud/Countdown"), "0:09");
}

TEST(BoardingCounterRules, ShowsTheTimeLeftToBoardingAndChangesOnlyWithTheShownSecond) {
  engine::TestScene scene(R"(
    name: Marker
    components: [StopBoardingObjectiveGamePlayEventIndicator]
    children:
      - name: Panel
        children: [{name: Counter, components: [UILabel, BoardingCounterLabel]}]
  )");
  auto& marker = *scene["Marker"].GetComponent<StopBoardingObjectiveGamePlayEventIndicator>();
  marker.SetEnabled(false);  // the time is set here rather than read from a boarding
  auto& label = *scene["Marker/Panel/Counter"].GetComponent<engine::UILabel>();
  int changes = 0;
  label.SetText("");
  std::string last;
  // Writes the time, lets one frame draw it, and counts a change when the text differs from that
  // of the step before.
  auto step = [&](float seconds) {
    marker.currentTime = seconds;
    scene.RunTicks(1);
    if (label.text() != last) ++changes;
    last = label.text();
  };
  // The first three times all read 1:15, while 74.99 already reads 1:14. The other three each
  // bring a new second, which makes five changes in seven steps.
  for (float seconds : {75.9f, 75.5f, 75.01f, 74.99f, 61.0f, 60.0f, 59.99f}) step(seconds);
  EXPECT_EQ(last, "0:59");
  EXPECT_EQ(changes, 5);  // 1:15, 1:14, 1:01, 1:00, 0:59
}

// The pop-up over a kill says the multiplier that the score gave the kill its points with, not
// the one that the kill raised it to.
TEST(KillPopUpRules, SaysTheMultiplierThatTheKillWasScoredWith) {
  ExpectAStartThatStopsForWantOfSubsystems();
  engine::ExpectErrorLog("ScoreBeacon cant find camera");  // no world camera here
  // The two extra objects are appended to the shared scene as text, so their entries need the same
  // indentation as those in kHud to join the same list.
  TestScene scene{std::string(kHud) + R"(
  - name: PopUps
    components:
      - GamePlayEventIndicatorManager:
          spawnScoringIndicators: true
          scoringIndicatorPrefab: {template: Hud/Score}
  - name: Boat
    components: [GamePlayStatsScript: {reportScoreWhenDestroyedWithWeapons: true,
                                       baseScoreValue: 100}]
)"};
  // The manager's scoringIndicatorPrefab refers to this template by name, so it is added before
  // the scene is built.
  scene.AddTemplate("Hud/Score", R"(
    name: Score
    components: [UILabel: {}, TweenColor: {duration: 0.5},
                 ScoringIndicator: {displayBonusMultiplier: true}]
  )");
  scene.Build();
  scene["GUISystem"].GetComponent<GUISystem>()->isReady = true;
  scene.RunTicks(2);
  GameSystems::isReady = true;
  ScoringSettings settings;
  settings.useScoringMultiplier = true;
  ScoringSystem& scoring = *scene["ScoringSystem"].GetComponent<ScoringSystem>();
  scoring.m_settings = &settings;
  auto* manager = scene["PopUps"].GetComponent<GamePlayEventIndicatorManager>();
  auto* boat = scene["Boat"].GetComponent<GamePlayStatsScript>();

  // Each kill is worth 100 times the multiplier in force before it, and then raises that
  // multiplier by one. The running totals are 100, 100 + 200 = 300 and 300 + 300 = 600. A pop-up
  // that read the raised multiplier would say 2, 3 and 4 instead.
  const struct {
    int score;
    const char* popUp;
  } kills[] = {{100, "1 x 100"}, {300, "2 x 100"}, {600, "3 x 100"}};
  for (const auto& kill : kills) {
    // One boat stands in for all three kills, so it is switched off and on again before each
    // report.
    scene["Boat"].SetActive(false);
    scene["Boat"].SetActive(true);
    boat->ReportStatsForDestroyedWithWeapons();
    scene.RunTicks(1);  // the multiplier has reached the settings before the text is written
    // Calling back() on an empty container is undefined, so the test has to stop here if no pop-up
    // was made.
    ASSERT_FALSE(manager->indicators.empty());
    EXPECT_EQ(manager->indicators.back()->GetComponent<UILabel>()->text(), kill.popUp);
    EXPECT_EQ(scoring.currentLevelScoreRecord.score, kill.score) << kill.popUp;
  }
}

}  // namespace
}  // namespace game
