// The flight school's helpers: keeping the distance to the lead, and checking in at waypoints.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/storage/stored_settings.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/core/text/text_database.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/level/tutorial/follow_me_checker.h"
#include "game/level/tutorial/follow_me_checker_indicator_based.h"
#include "game/level/tutorial/follow_me_waypoint.h"
#include "game/level/tutorial/player_is_close_checker.h"
#include "game/ui/indicators/kinds/follow_me_game_play_event_indicator.h"
#include "game/ui/texts/instantiate_ingame_text.h"
#include "game/world/navigation/waypoint_ai.h"
#include "level_scene_text.h"
#include "player_rig.h"

namespace game {
namespace {

using engine::TestScene;
using Band = FollowMeState;

// A distance right on a threshold belongs to the band beyond it: 20 is already good, 60 already
// too far, 100 already disqualifying.
TEST(FollowMeBand, SplitsTheDistanceToTheLeadAtTheThreeThresholds) {
  struct Case {
    float distance;
    Band band;
  };
  for (const Case& c : {Case{10, Band::TooClose}, Case{20, Band::GoodDistance},
                        Case{40, Band::GoodDistance}, Case{60, Band::TooFarAway},
                        Case{80, Band::TooFarAway}, Case{100, Band::DisqualificationInProgress}})
    EXPECT_EQ(FollowMeBand(c.distance, 20, 60, 100), c.band) << c.distance;
}

// A running level with the player's helicopter, a lead to follow and the helpers under test.
// Checker is active in every test, with a countdown of 5.5 s. LeadIndicator starts inactive, so
// its countdown of 1.5 s only matters to tests that switch it on.
class FlightSchoolTest : public ::testing::Test {
 protected:
  // The comma operator registers the player database before the scene text is put together, as
  // `scene` is constructed here in the initialiser list, ahead of anything in the body.
  FlightSchoolTest()
      : scene((testing::RegisterPlayerDatabase(),
               testing::PlayerSceneText() +
                   testing::LevelSceneText(R"(
    - name: Lead
      components: [SimplePropulsion: {maxVelocity: 10, acceleration: 2}, WaypointAI: {wayPoints: [Far]}]
      children: [{name: Far, position: [0, 0, 5000]}]
    - name: Checker
      components:
        - InstantiateIngameText: {contentSource: Local, createPrefabEvent: OnCommand, inGameTextPrefab: {template: CheckerText}, priority: 3, uiRootParentName: Hud}
        - FollowMeChecker: {tooCloseThreshold: 20, tooFarAwayThreshold: 60, disqualificationThreshold: 100, timeToDisqualifation: 5.5, followMeUnit: ../Lead,
                            displayTextForTooClose: true, displayTextForTooFarAway: true,
                            tooCloseText: {FieldID: FollowMe_Check_TooClose}, tooFarAwayText: {FieldID: FollowMe_Check_TooFarAway}}
    - name: Radio
      components: [InstantiateIngameText: {contentSource: Local, createPrefabEvent: OnCommand, inGameTextPrefab: {template: CheckerText}, priority: 0, uiRootParentName: Hud}]
    - {name: Hud}
    - name: Gate
      components: [PlayerIsCloseChecker, FollowMeWaypoint: {waypointAI: ../Lead, playerIsCloseChecker: ., checkInSound: ''}]
    - name: LeadIndicator
      active: false
      components:
        - LevelObjectIndicator: {pointAtGameObject: ../Lead}
        - FollowMeCheckerIndicatorBased: {tooCloseThreshold: 20, tooFarAwayThreshold: 60, disqualificationThreshold: 100, timeToDisqualifation: 1.5, uiLabelForTextOutput: Countdown}
      children:
        - {name: Countdown, components: [UILabel: {color: [0.5, 0.5, 0.5, 1]}]}
)",
                                           "[{name: PlayerSpawnPoint, components: "
                                           "[PlayerSpawnPoint]}]"))) {
    // Added before Build, so that the template is known by the time Checker or Radio makes a text
    // from it.
    scene.AddTemplate("CheckerText",
                      R"({name: CheckerText, components: [UILabel: {}, IngameText: {}]})");
    scene.Build();
    testing::BindPlayer(scene);
    LevelSystems::LevelManager()->playerSpawnState =
        VechicleStateInGameSubstates::UnderPlayerControl;
    LevelSystems::isReady = true;
    // The level becomes ready only some ticks after the systems are flagged ready, and it is
    // started and the player spawned after that. EXPECT is used because gtest's ASSERT macros
    // cannot stand in a constructor.
    EXPECT_TRUE(scene.Eventually(
        1, [&] { return LevelSystems::LevelManager()->levelState == LevelState::LevelReady; }));
    LevelSystems::LevelManager()->StartLevel();
    LevelSystems::LevelManager()->SpawnPlayer();
  }
  // Sets the helicopter off to the side along x, measured from where the lead is at the moment of
  // the call; the lead's own waypoint lies along z. Nothing reacts until the next tick.
  void PlayerAt(float distance) {
    testing::Helicopter(scene).object().SetPosition(scene["LevelSystems/Lead"].position() +
                                                    glm::vec3(distance, 0, 0));
  }
  FollowMeChecker& checker() {
    return *scene["LevelSystems/Checker"].GetComponent<FollowMeChecker>();
  }
  FollowMeCheckerIndicatorBased& indicatorChecker() {
    return *scene["LevelSystems/LeadIndicator"].GetComponent<FollowMeCheckerIndicatorBased>();
  }

  TestScene scene;
};

TEST_F(FlightSchoolTest, StayingTooFarBehindFailsTheLevelAfterTheCountdown) {
  PlayerAt(150);
  scene.RunTicks(1);
  EXPECT_EQ(checker().state, Band::DisqualificationInProgress);
  // The tick that enters the band starts the countdown but takes nothing off it yet.
  EXPECT_FLOAT_EQ(checker().timeRemaingToDisqualifation, 5.5f);
  // Uses up 3 of the 5.5 s. If the countdown went on instead of starting over, 2.5 s would be left
  // and the level would fail well within the 5.4 s below.
  scene.RunSeconds(3);
  PlayerAt(50);  // back in time: the countdown starts over next time
  scene.RunTicks(1);
  PlayerAt(150);
  scene.RunTicks(1);
  EXPECT_FLOAT_EQ(checker().timeRemaingToDisqualifation, 5.5f);

  EXPECT_TRUE(scene.Throughout(
      5.4f, [&] { return LevelSystems::LevelManager()->levelState == LevelState::Ingame; }));
  EXPECT_TRUE(scene.Eventually(
      0.3f, [&] { return LevelSystems::LevelManager()->levelState == LevelState::Failed; }));
}

// Too close or too far behind, the trainee is told so in the words of the rows the checker
// names, in the player's language; without the table, in the checker's own words.
TEST_F(FlightSchoolTest, SaysTooCloseAndTooFarInThePlayersLanguage) {
  const auto& spawner = *scene["LevelSystems/Checker"].GetComponent<InstantiateIngameText>();
  // The text up on the screen: the first one made, whose words change with the band.
  auto said = [&] {
    const engine::SceneObject* shown = spawner.referenceToPrefab.TryGet();
    const auto* label = shown ? shown->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text() : std::string();
  };
  // A warning comes with a change of band, so the player is put at a good distance before each
  // one. No table is loaded yet, so the first warning is in the checker's own words.
  PlayerAt(50);
  scene.RunTicks(1);
  PlayerAt(80);
  scene.RunTicks(1);
  ASSERT_EQ(said(), "Fly closer you are too far away");

  auto texts = std::make_shared<TextDatabase>();
  TextDatabaseData tooClose;
  tooClose.FieldID = "FollowMe_Check_TooClose";
  tooClose.English = {"Too close: give the launch more room"};
  tooClose.German = {"Zu nah: Lass der Barkasse mehr Platz"};
  TextDatabaseData tooFar;
  tooFar.FieldID = "FollowMe_Check_TooFarAway";
  tooFar.English = {"Too far away: fly closer to the launch"};
  tooFar.German = {"Zu weit weg: Flieg näher an die Barkasse heran"};
  texts->dataArray = {tooClose, tooFar};
  // Swapped in while the level runs: the rows are looked up when a warning is given, so the next
  // one already uses them.
  TextDatabase::Instance = texts;
  TextDatabase::state = TextDatabase::State::Ready;
  engine::StoredSettings::Instance().SetString("languagePref", "German");

  PlayerAt(40);
  scene.RunTicks(1);
  PlayerAt(10);
  scene.RunTicks(1);
  EXPECT_EQ(said(), "Zu nah: Lass der Barkasse mehr Platz");
  PlayerAt(40);
  scene.RunTicks(1);
  PlayerAt(80);
  scene.RunTicks(1);
  EXPECT_EQ(said(), "Zu weit weg: Flieg näher an die Barkasse heran");
  // The stored settings are shared by the whole process and outlive this scene, so the key is
  // removed to keep German out of later tests.
  engine::StoredSettings::Instance().DeleteKey("languagePref");
}

// Texts on the screen now.
std::set<std::string> Shown(TestScene& scene) {
  // Inactive and empty labels are left out, and as this is a set, two labels with the same words
  // count once.
  std::set<std::string> shown;
  for (const engine::UILabel* label : scene.world().FindObjectsOfType<engine::UILabel>())
    if (label->object().active() && !label->text().empty()) shown.insert(label->text());
  return shown;
}

// A radio line takes the warning's place on the screen; once it is over, the warning is back
// while the trainee is still too far. Back at a good distance, the checker takes down nothing
// of a radio line that is up in the place its warning had.
TEST_F(FlightSchoolTest, AWarningThatARadioLineTookThePlaceOfComesBackAfterIt) {
  constexpr const char* kTooFar = "Fly closer you are too far away";
  // Radio and Checker both put their texts under Hud, with priorities 0 and 3, and it is the radio
  // line that wins the place.
  auto& radio = *scene["LevelSystems/Radio"].GetComponent<InstantiateIngameText>();
  PlayerAt(40);
  scene.RunTicks(1);
  PlayerAt(80);
  scene.RunTicks(2);
  ASSERT_TRUE(Shown(scene).contains(kTooFar));

  radio.InstantiateText("Skiff closing on her starboard side.", "", 1);
  scene.RunTicks(1);
  EXPECT_TRUE(Shown(scene).contains("Skiff closing on her starboard side."));
  EXPECT_FALSE(Shown(scene).contains(kTooFar)) << "two texts at once";
  // The line was put up for 1 s, so it is over by now. The player has stayed at 80, and the
  // warning has to return without a change of band.
  scene.RunSeconds(1.5f);
  EXPECT_TRUE(Shown(scene).contains(kTooFar)) << "the warning never came back";

  radio.InstantiateText("All quiet for now.", "", 2);
  scene.RunTicks(2);
  // The warning is displaced by the radio line when its reason goes away. Clearing it must not
  // remove the text that now stands in its place.
  PlayerAt(40);
  scene.RunTicks(2);
  EXPECT_TRUE(Shown(scene).contains("All quiet for now.")) << "taken down with the warning";
  EXPECT_FALSE(Shown(scene).contains(kTooFar));
}

// A trainee wavering about a threshold is warned once and stays warned, with no flipping back
// and forth, until clearly back at a good distance: back past 85 of the 60 too far, or 23 of
// the 20 too close.
TEST_F(FlightSchoolTest, AWarningStaysUntilThePlayerIsClearlyBackAtAGoodDistance) {
  struct Case {
    float distance;
    Band shown;
  };
  // The rows build on each other, so their order matters. Coming from 61, a distance of 58 or 52
  // still warns and 50 does not, either side of 51, which is 85 percent of 60. Coming from 19, 22
  // still warns and 23, 115 percent of 20, does not. The last row shows that disqualification has
  // no such margin: from 150 straight to 58 counts as good, though 58 after 61 did not.
  for (const Case& c :
       {Case{40, Band::GoodDistance}, Case{61, Band::TooFarAway}, Case{58, Band::TooFarAway},
        Case{62, Band::TooFarAway}, Case{52, Band::TooFarAway}, Case{50, Band::GoodDistance},
        Case{19, Band::TooClose}, Case{22, Band::TooClose}, Case{23, Band::GoodDistance},
        Case{150, Band::DisqualificationInProgress}, Case{58, Band::GoodDistance}}) {
    PlayerAt(c.distance);
    scene.RunTicks(1);
    EXPECT_EQ(checker().state, c.shown) << c.distance;
  }
}

// The band starts at its first value, too close: a player who starts there is told nothing
// until the band changes and comes back.
TEST_F(FlightSchoolTest, TheIndicatorBasedCheckerSaysNothingToAPlayerWhoStartsTooClose) {
  scene["LevelSystems/LeadIndicator"].SetActive(true);
  FollowMeCheckerIndicatorBased& lead = indicatorChecker();
  PlayerAt(10);
  scene.RunTicks(2);
  EXPECT_EQ(lead.state, Band::TooClose);
  EXPECT_EQ(lead.labelText, "");
  PlayerAt(40);
  scene.RunTicks(1);
  PlayerAt(10);
  scene.RunTicks(1);
  EXPECT_EQ(lead.labelText, "Slow down, too close!!");
}

TEST_F(FlightSchoolTest, TheIndicatorBasedCheckerNamesTheBandAndCountsDownInItsLabel) {
  scene["LevelSystems/LeadIndicator"].SetActive(true);
  FollowMeCheckerIndicatorBased& lead = indicatorChecker();
  // The same grey as the Countdown label in the scene text: outside a warning the checker keeps
  // the colour its label was authored with.
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  struct Row {
    float distance;
    const char* text;
    engine::Color colour;
  };
  // Starts at a good distance so that the row at 10 is a change of band; a player who starts too
  // close gets no text. The countdown of 1.5 s is shown in whole seconds, hence "in 1".
  for (const Row& row :
       {Row{40, "Follow Me", grey}, Row{10, "Slow down, too close!!", lead.warningColour},
        Row{80, "You are falling behind!", lead.warningColour},
        Row{150, "Disqualification in 1", lead.criticalColour}}) {
    PlayerAt(row.distance);
    scene.RunTicks(1);
    EXPECT_EQ(lead.labelText, row.text) << row.distance;
    EXPECT_EQ(lead.labelColour, row.colour) << row.distance;
  }
  auto& countdown = *scene["LevelSystems/LeadIndicator/Countdown"].GetComponent<engine::UILabel>();
  EXPECT_EQ(countdown.text(), "") << "the label is written only by the countdown";
  // Entering the band at 150 only set labelText and labelColour. The label on the scene object is
  // written from the next tick on, once the countdown is running.
  scene.RunTicks(1);
  EXPECT_EQ(countdown.text(), "Disqualification in 1");

  // The player is still at 150, so both checkers are counting down. This one has 1.5 s against the
  // other's 5.5 s, so it is the one that fails the level here.
  EXPECT_TRUE(scene.Eventually(
      1.6f, [&] { return LevelSystems::LevelManager()->levelState == LevelState::Failed; }));
  EXPECT_EQ(countdown.text(), "Disqualification in 0");
}

TEST(FollowMeCheckerLabel, ShowsTheStatusOfTheIndicatorAboveIt) {
  TestScene scene(R"(
    name: Indicator
    components: [FollowMeGamePlayEventIndicator]
    children: [{name: Status, components: [UILabel, FollowMeCheckerLabel]}]
  )");
  auto& indicator = *scene["Indicator"].GetComponent<FollowMeGamePlayEventIndicator>();
  auto& label = *scene["Indicator/Status"].GetComponent<engine::UILabel>();
  // Two texts in a row, because the label has to follow the indicator from tick to tick and not
  // just copy it once at the start.
  for (const char* text : {"Too close", "Catch up"}) {
    indicator.currentStatusLabelText = text;
    indicator.labelColour = indicator.warningColour;
    scene.RunTicks(1);
    EXPECT_EQ(label.text(), text);
    EXPECT_EQ(label.color, indicator.warningColour);
  }
}

TEST_F(FlightSchoolTest, AWaypointChecksThePlayerInOnlyOnceTheLeadWaitsThere) {
  auto& gate = *scene["LevelSystems/Gate"].GetComponent<FollowMeWaypoint>();
  auto& lead = *scene["LevelSystems/Lead"].GetComponent<WaypointAI>();
  // Set by hand, without moving the helicopter, so that the lead's state is the only thing left to
  // decide the check-in.
  scene["LevelSystems/Gate"].GetComponent<PlayerIsCloseChecker>()->playerIsClose = true;
  // Sends the lead on its way to Far. While it is under way, three ticks must not check the player
  // in, however close.
  lead.Initialize();
  lead.Enroute();
  scene.RunTicks(3);
  EXPECT_FALSE(gate.playerHasCheckedIn);

  // Stands for the lead's arrival without flying the 5000 units to Far. One tick is then enough,
  // and the gate switches its own object off after the check-in.
  lead.state = WaypointAI::State::Idle;
  scene.RunTicks(1);
  EXPECT_TRUE(gate.playerHasCheckedIn);
  EXPECT_FALSE(scene["LevelSystems/Gate"].activeSelf());
}

}  // namespace
}  // namespace game
