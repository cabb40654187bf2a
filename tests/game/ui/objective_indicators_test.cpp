/*
 * Checks that indicators of several kinds turn the state of their event sender into what the HUD
 * shows: a time, a timer ring, a label, a colour or the object pointed at. Most targets sit on
 * inactive objects, so their fields change only when a test writes them, and the indicator picks
 * the values up on the next tick. The sender must be set before those ticks. Ready flags, the text
 * database and the stored language are shared by the whole program and are set by the tests that
 * need them.
 */
#include <gtest/gtest.h>

#include "engine/animation/tween_alpha.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/objectives/kinds/escort_objective_target.h"
#include "game/objectives/kinds/follow_me_objective_target.h"
#include "game/objectives/kinds/protect_cargo_objective_target.h"
#include "game/objectives/kinds/stop_boarding_objective_target.h"
#include "game/objectives/kinds/tag_objective_target.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/ui/indicators/game_play_event_indicator_manager.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/indicators/kinds/escort_ship_game_play_event_indicator.h"
#include "game/ui/indicators/kinds/follow_me_game_play_event_indicator.h"
#include "game/ui/indicators/kinds/player_objective_target_gameplay_event_indicator.h"
#include "game/ui/indicators/kinds/protect_cargo_objective_game_play_event_indicator.h"
#include "game/ui/indicators/kinds/stop_boarding_objective_game_play_event_indicator.h"
#include "game/ui/indicators/kinds/tag_objective_indicator.h"
#include "game/world/enablers/linear_enabler.h"

namespace game {
namespace {

// Objective targets kept inactive, so that only the indicators act on them, and an indicator of
// each kind pointed at its target.
class ObjectiveIndicatorsTest : public ::testing::Test {
 protected:
  ObjectiveIndicatorsTest() {
    GameSystems::isReady = true;  // stands in for the main scene
    // Adding 4 to the pointer skips "Hud/", so "Hud/Tag" becomes "Tag" and its sender
    // "Targets/Tag". The names under Hud and Targets must therefore match.
    for (const char* kind : {"Hud/Boarding", "Hud/Tag", "Hud/Lead"})
      scene[kind].GetComponent<GamePlayEventIndicator>()->eventSender =
          &scene[std::string("Targets/") + (kind + 4)];
    // Gives the indicators time to take up their senders before a test changes a target.
    scene.RunTicks(2);
  }

  engine::TestScene scene{R"(
    - name: Targets
      active: false
      children:
        - {name: Boarding, components: [StopBoardingObjectiveTarget: {}]}
        - {name: Tag, components: [TagObjectiveTarget: {}]}
        - {name: Lead, components: [FollowMeObjectiveTarget: {}]}
    - name: Hud
      children:
        - name: Boarding
          components: [IndicatorPlacement: {}, StopBoardingObjectiveGamePlayEventIndicator: {}]
        - name: Tag
          components: [IndicatorPlacement: {}, TagObjectiveIndicator: {timerWidgetEnabler: Timer}]
          children:
            - name: Timer
              components: [Widget: {}, LinearEnabler: {gameObjects: [A, B, C, D]}]
              children: [{name: A}, {name: B}, {name: C}, {name: D}]
        - name: Lead
          components:
            - IndicatorPlacement: {}
            - FollowMeGamePlayEventIndicator: {statusLabel: Status, tooFarAwayTextDatabaseEntry: {FieldID: Lead_TooFar}}
          children: [{name: Status, components: [UILabel: {}]}]
  )"};
};

TEST_F(ObjectiveIndicatorsTest, TheBoardingIndicatorCarriesTheTimeLeft) {
  scene["Targets/Boarding"].GetComponent<StopBoardingObjectiveTarget>()->remainingTimeUntilBoarded =
      42;
  scene.RunTicks(1);
  EXPECT_EQ(scene["Hud/Boarding"]
                .GetComponent<StopBoardingObjectiveGamePlayEventIndicator>()
                ->currentTime,
            42);
}

TEST_F(ObjectiveIndicatorsTest, TheTagTimerShowsOnlyWhileTheHoldRunsAndWhatIsLeftOfIt) {
  auto* target = scene["Targets/Tag"].GetComponent<TagObjectiveTarget>();
  auto* timer = scene["Hud/Tag/Timer"].GetComponent<engine::Widget>();
  // A quarter of the hold is done, so three quarters are left: (1 - 0.25) * 100 = 75 goes to the
  // enabler.
  target->progress = 0.25f;
  scene.RunTicks(1);
  EXPECT_EQ(timer->alpha(), 1);
  EXPECT_EQ(scene["Hud/Tag/Timer"].GetComponent<LinearEnabler>()->inputValue, 75);
  // At 0 the hold has not begun and at 1 it is over, so the timer is hidden at both ends of the
  // range.
  for (float done : {0.0f, 1.0f}) {
    target->progress = done;
    scene.RunTicks(1);
    EXPECT_EQ(timer->alpha(), 0) << done;
  }
}

TEST_F(ObjectiveIndicatorsTest, TheLeadCountsDownWholeSecondsWhenItIsAboutToBeLost) {
  auto* lead = scene["Targets/Lead"].GetComponent<FollowMeObjectiveTarget>();
  lead->inProgressSubState =
      FollowMeObjectiveTarget::InProgressSubState::DisqualificationInProgress;
  // The 2.4 s left are rounded up, so the count reads 3 and a started second still counts as a
  // whole one.
  lead->timeRemaingToDisqualifation = 2.4f;
  scene.RunTicks(1);
  const std::string& status = scene["Hud/Lead/Status"].GetComponent<engine::UILabel>()->text();
  // With fewer than two characters, size() - 2 would wrap round and substr would throw.
  ASSERT_GE(status.size(), 2u);
  // Only the end is compared, as the words before it are not this test's concern. The space shows
  // that 3 is the whole number: 13 would end in "13" and an unrounded 2.4 in ".4".
  EXPECT_EQ(status.substr(status.size() - 2), " 3");
}

// The lead's words hold while the distance wavers about the too-far threshold, and give way to
// a good distance once the helicopter is clearly back.
TEST_F(ObjectiveIndicatorsTest, TheLeadsWordsHoldWhileTheDistanceWaversAboutAThreshold) {
  using Sub = FollowMeObjectiveTarget::InProgressSubState;
  auto* lead = scene["Targets/Lead"].GetComponent<FollowMeObjectiveTarget>();
  lead->tooCloseThreshold = 80;
  lead->tooFarAwayThreshold = 400;
  lead->disqualificationThreshold = 900;
  auto* indicator = scene["Hud/Lead"].GetComponent<FollowMeGamePlayEventIndicator>();
  struct Case {
    float distance;
    Sub band;
    bool warned;
  };
  // The order matters, since each step starts from the colour that the one before it left. At 410
  // m the warning comes on; 390 and 345 are below the threshold of 400 and already in the good
  // band, yet the warning holds, and only 330 clears it. The release point thus lies between 330
  // and 345, well short of the threshold.
  for (const Case& c : {Case{200, Sub::GoodDistance, false}, Case{410, Sub::TooFarAway, true},
                        Case{390, Sub::GoodDistance, true}, Case{405, Sub::TooFarAway, true},
                        Case{345, Sub::GoodDistance, true}, Case{330, Sub::GoodDistance, false}}) {
    // The target is inactive and does not work out its band from the distance, so both are set
    // together and have to agree with the thresholds above.
    lead->distanceToPlayer = c.distance;
    lead->inProgressSubState = c.band;
    scene.RunTicks(1);
    EXPECT_EQ(indicator->labelColour == indicator->warningColour, c.warned) << c.distance;
  }
}

// The trainee pauses behind the launch and picks another language in the options: back in the
// lesson, the lead's marker says it in that language.
TEST_F(ObjectiveIndicatorsTest, TheLeadSpeaksTheLanguageChosenDuringTheLesson) {
  auto texts = std::make_shared<TextDatabase>();
  // The row's FieldID has to match the indicator's tooFarAwayTextDatabaseEntry, or the lookup
  // would not find these words.
  TextDatabaseData row;
  row.FieldID = "Lead_TooFar";
  row.English = {"Too far away"};
  row.German = {"Zu weit weg"};
  texts->dataArray = {row};
  TextDatabase::Instance = texts;
  TextDatabase::state = TextDatabase::State::Ready;
  engine::StoredSettings::Instance().SetString("languagePref", "English");
  // The indicator was first enabled in the fixture's constructor, before these texts were
  // installed. It is switched off and on, given its sender again and initialised, so that it
  // starts with the database and the English preference in place.
  scene["Hud/Lead"].SetActive(false);
  scene["Hud/Lead"].SetActive(true);
  scene["Hud/Lead"].GetComponent<GamePlayEventIndicator>()->eventSender = &scene["Targets/Lead"];
  scene["Hud/Lead"].GetComponent<FollowMeGamePlayEventIndicator>()->Initialize();
  scene["Targets/Lead"].GetComponent<FollowMeObjectiveTarget>()->inProgressSubState =
      FollowMeObjectiveTarget::InProgressSubState::TooFarAway;
  scene.RunTicks(2);
  const auto* status = scene["Hud/Lead/Status"].GetComponent<engine::UILabel>();
  ASSERT_EQ(status->text(), "Too far away");

  // The preference is written before the event is raised, so whoever handles the event already
  // finds the new language. The target's state stays as it was, so the change of words can come
  // only from the language.
  engine::StoredSettings::Instance().SetString("languagePref", "German");
  GameSystems::OnLanguageChanged.Raise();
  scene.RunTicks(1);
  EXPECT_EQ(status->text(), "Zu weit weg");
  // The settings are one shared instance, so a language left behind would carry over into later
  // tests.
  engine::StoredSettings::Instance().DeleteKey("languagePref");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The same level goes to two places: the indicator's own label, and a CargoLevelLabel two levels
// below it that has no reference in the indicator's settings.
TEST(ProtectCargoIndicator, WritesTheCargoLeftOnceForEachChange) {
  GameSystems::isReady = true;
  engine::TestScene scene(R"(
    - name: Cargo
      active: false
      components: [ProtectCargoObjectiveTarget: {}]
    - name: Indicator
      components:
        - IndicatorPlacement: {}
        - ProtectCargoObjectiveGamePlayEventIndicator: {writeCargoLevelToLabel: true, label: Text, useObjectivTargetName: false}
      children:
        - name: Text
          components: [UILabel: {}]
        - name: Below
          children: [{name: Level, components: [UILabel: {}, CargoLevelLabel: {}]}]
  )");
  auto* indicator = scene["Indicator"].GetComponent<ProtectCargoObjectiveGamePlayEventIndicator>();
  indicator->eventSender = &scene["Cargo"];
  auto* target = scene["Cargo"].GetComponent<ProtectCargoObjectiveTarget>();
  auto& text = *scene["Indicator/Text"].GetComponent<engine::UILabel>();
  target->cargoLevel = 0.5f;
  scene.RunTicks(3);
  EXPECT_EQ(text.text(), "50%");
  EXPECT_EQ(scene["Indicator/Below/Level"].GetComponent<engine::UILabel>()->text(), "50%");
  // 0.494 is 49.4 percent and is written as 49%, so a small drop below one half already changes
  // the text.
  target->cargoLevel = 0.494f;
  scene.RunTicks(1);
  EXPECT_EQ(text.text(), "49%");
}

TEST(PlayerObjectiveTargetGameplayEventIndicator, FadesItsTextOnTimeAndGoesWithTheTarget) {
  engine::TestScene scene(R"(
    - name: Target
      active: false
      components: [PlayerObjectiveTarget: {indciatorTextDisplayTime: 3}]
    - name: Hud
      children:
        - name: Marker
          components:
            - IndicatorPlacement: {}
            - PlayerObjectiveTargetGameplayEventIndicator: {label: Text}
          children:
            - {name: Text, components: [UILabel: {}, TweenAlpha: {from: 1, to: 0, duration: 0.5}]}
  )");
  auto& marker = *scene["Hud/Marker"].GetComponent<PlayerObjectiveTargetGameplayEventIndicator>();
  marker.eventSender = &scene["Target"];
  scene.RunTicks(2);
  // The fade takes 0.5 s and must end when the display time of 3 s does, so it starts after 3 -
  // 0.5 = 2.5 s.
  EXPECT_FLOAT_EQ(scene["Hud/Marker/Text"].GetComponent<engine::TweenAlpha>()->delay, 2.5f)
      << "gone when the display time is over";
  const auto& placement = *scene["Hud/Marker"].GetComponent<IndicatorPlacement>();
  EXPECT_EQ(placement.pointAtGameObject(), &scene["Target"]);
  EXPECT_TRUE(placement.taggedAsVisible());

  // The target's text, as the text database gives it, stays through a pause of the HUD.
  auto& text = *scene["Hud/Marker/Text"].GetComponent<engine::UILabel>();
  text.SetText("BRIDGE");
  scene["Hud"].SetActive(false);
  scene.RunTicks(1);
  scene["Hud"].SetActive(true);
  scene.RunTicks(1);
  EXPECT_EQ(text.text(), "BRIDGE");

  std::vector<GamePlayEventIndicator*> notNeeded;
  GamePlayEventIndicator::OnIndicatorNotNeeded.Add(
      [&](GamePlayEventIndicator* sender) { notNeeded.push_back(sender); });
  // A tick with the target unfinished must raise nothing, which ties the later event to the
  // completed state and not to the pause before it.
  scene.RunTicks(1);
  EXPECT_TRUE(notNeeded.empty());
  scene["Target"].GetComponent<PlayerObjectiveTarget>()->objectiveTargetState =
      ObjectiveState::Completed;
  scene.RunTicks(1);
  // Stops here if nothing was raised, as front() needs at least one entry. More than one is
  // allowed; only the first sender is compared.
  ASSERT_FALSE(notNeeded.empty());
  EXPECT_EQ(notNeeded.front(), &marker);
}

TEST(EscortShipGamePlayEventIndicator, PointsAtTheEndOfTheRouteThroughAPauseOfTheWholeHud) {
  GameSystems::isReady = true;
  engine::TestScene scene(R"(
    - name: Ship
      components: [WaypointAI: {wayPoints: [/WP0, /WP1]}, EscortObjectiveTarget: {_waypointAI: /Ship}]
    - {name: WP0}
    - {name: WP1, position: [0, 0, 5000]}
    - name: Hud
      children:
        - name: Marker
          components: [IndicatorPlacement: {}, EscortShipGamePlayEventIndicator: {}]
  )");
  // The ship counts as under way before the indicator gets it as its sender, so the first tick
  // with a sender already finds the escort in progress.
  scene["Ship"].GetComponent<EscortObjectiveTarget>()->objectiveTargetState =
      ObjectiveState::InProgress;
  scene["Hud/Marker"].GetComponent<GamePlayEventIndicator>()->eventSender = &scene["Ship"];
  scene.RunTicks(3);
  auto& placement = *scene["Hud/Marker"].GetComponent<IndicatorPlacement>();
  // The sender is the ship, but the marker must point at WP1, the last of the two waypoints on its
  // route.
  ASSERT_EQ(placement.pointAtGameObject(), &scene["WP1"]) << "where the ship is going";

  // The parent is switched, not the marker, so the marker goes off and on with it while its own
  // active flag stays set.
  scene["Hud"].SetActive(false);
  scene.RunTicks(1);
  scene["Hud"].SetActive(true);
  // The sender is not set again after the pause, so the indicator has to get back to the route's
  // end from what it kept.
  scene.RunTicks(3);
  EXPECT_EQ(placement.pointAtGameObject(), &scene["WP1"]) << "not the ship itself";
}

}  // namespace
}  // namespace game
