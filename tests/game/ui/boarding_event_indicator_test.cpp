/*
 * These tests run a boarding marker inside a small text-built scene and check what it points at
 * and what its counter prints. The fixture starts a boarding on Boat, names Boat as the sender and
 * ticks twice, so each test begins with a marker already set up. A test then changes the target,
 * its pursuers or the scene, ticks where the result reaches the screen through an update, and
 * reads the indicator or its labels. Texts and the language preference sit in shared statics
 * outside the scene.
 */
#include "game/ui/indicators/boarding_event_indicator.h"

#include <gtest/gtest.h>

#include "engine/storage/stored_settings.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/enemies/targets/boarding_objective_target.h"

namespace game {
namespace {

class BoardingEventIndicatorTest : public ::testing::Test {
 protected:
  // By the time this body runs, the member initialisers have built the scene, so the lookups find
  // their objects. State, time and sender are set before the first tick, so the marker starts with
  // a boarding already in progress.
  BoardingEventIndicatorTest() {
    indicator = scene["Hud/Marker"].GetComponent<BoardingEventIndicator>();
    target = scene["Boat"].GetComponent<BoardingObjectiveTarget>();
    target->objectiveTargetState = ObjectiveState::InProgress;
    target->currentTime = 12;
    indicator->eventSender = &scene["Boat"];
    scene.RunTicks(2);
  }

  // BoardingCounterLabel shares the Time object with the countdown's UILabel, while the crews line
  // is a child label of its own. It has two texts, for two crews and for three. The skiffs are
  // bare objects that tests put into the target's pursuers.
  engine::TestScene scene{R"(
    - name: Boat
      components: [BoardingObjectiveTarget: {}]
    - {name: Skiff, position: [31, 0, 60]}
    - {name: SecondSkiff, position: [-31, 0, -20]}
    - {name: ThirdSkiff, position: [31, 0, -20]}
    - {name: FourthSkiff, position: [-31, 0, 60]}
    - name: Hud
      children:
        - name: Marker
          components: [BoardingEventIndicator: {onScreenSprite: On, offScreenSprite: Off}]
          children:
            - name: On
              children:
                - name: Time
                  components:
                    - UILabel: {}
                    - BoardingCounterLabel: {crewsLabel: Crews,
                                             crewsTexts: [{FieldID: Crews2}, {FieldID: Crews3}]}
                  children: [{name: Crews, components: [UILabel: {}]}]
            - {name: Off}
  )"};
  // Both pointers are borrowed from the scene. The indicator goes with Hud/Marker, so it must not
  // be used once a test has made the marker destroy itself.
  BoardingEventIndicator* indicator = nullptr;
  BoardingObjectiveTarget* target = nullptr;
};

TEST_F(BoardingEventIndicatorTest, FollowsItsBoatThroughAPauseOfTheWholeHud) {
  ASSERT_TRUE(indicator->ready());
  EXPECT_EQ(indicator->currentTime, 12);
  // Switching off the parent takes the marker out of play while Boat stays active, so the boarding
  // itself is untouched during the hidden tick.
  scene["Hud"].SetActive(false);
  scene.RunTicks(1);
  scene["Hud"].SetActive(true);
  scene.RunTicks(1);
  EXPECT_TRUE(indicator->ready());
  EXPECT_EQ(indicator->pointAtGameObject.TryGet(), &scene["Boat"]);
}

TEST_F(BoardingEventIndicatorTest, ItsCounterShowsTheSecondsLeftAsTheyRunDown) {
  const auto* label = scene["Hud/Marker/On/Time"].GetComponent<engine::UILabel>();
  EXPECT_EQ(label->text(), "0:12");
  target->currentTime = 71.5f;
  scene.RunTicks(2);
  // 71.5 is one minute and 11.5 seconds. The fraction is dropped, as rounding would print 1:12.
  EXPECT_EQ(label->text(), "1:11");
}

TEST_F(BoardingEventIndicatorTest, ItsCounterStaysUprightAsTheMarkerTurnsToPointTheWay) {
  scene["Hud/Marker"].SetLocalEulerAngles(glm::vec3(0, 0, 135));
  scene.RunTicks(1);
  const glm::quat upright(1, 0, 0, 0);
  // The world rotation is compared, so the marker's 135 degrees must be cancelled out in the
  // label. The dot product is the cosine of half the angle between the two: 1 when upright, but
  // about 0.38 if the label turned with its marker.
  EXPECT_NEAR(glm::dot(scene["Hud/Marker/On/Time"].rotation(), upright), 1, 1e-5f);
}

// Over the ship's decks the marker says nothing of the side the crew comes up; over the boat at
// her rails it sets that boat apart from every other pirate.
TEST_F(BoardingEventIndicatorTest, StandsOverTheBoatAtTheShipsRailsWhileOneLiesThere) {
  EXPECT_EQ(indicator->markedObject(), &scene["Boat"]) << "with no boat alongside, over her";
  // No tick runs between these changes and the reads, so markedObject has to answer from the
  // pursuers as they stand at the call. A skiff that is switched off stays in the list and is
  // passed over.
  target->pursuers = {&scene["Skiff"], &scene["SecondSkiff"]};
  EXPECT_EQ(indicator->markedObject(), &scene["Skiff"]) << "over the first to come alongside";
  scene["Skiff"].SetActive(false);
  EXPECT_EQ(indicator->markedObject(), &scene["SecondSkiff"]) << "a sunk boat is not marked";
  scene["SecondSkiff"].SetActive(false);
  EXPECT_EQ(indicator->markedObject(), &scene["Boat"]);
}

// The time runs as many times as fast as there are crews at work: the line under it says so.
TEST_F(BoardingEventIndicatorTest, SaysHowManyCrewsAreAtWorkWhileThereIsMoreThanOne) {
  auto texts = std::make_shared<TextDatabase>();
  for (const auto& [id, line] : {std::pair{"Crews2", "TWO"}, std::pair{"Crews3", "THREE"}}) {
    TextDatabaseData row;
    row.FieldID = id;
    row.English = {line};
    texts->dataArray.push_back(row);
  }
  // The component finds its texts through these statics, so the rows are filled in before the
  // state says Ready.
  TextDatabase::Instance = texts;
  TextDatabase::state = TextDatabase::State::Ready;
  const auto* crews = scene["Hud/Marker/On/Time/Crews"].GetComponent<engine::UILabel>();
  struct Case {
    std::vector<const char*> alongside;
    const char* shown;
  };
  // Two crews take the first text and three the second. Four have none of their own and keep the
  // last one. The empty case comes right after four, so it also shows that an old line is cleared.
  for (const Case& each :
       std::vector<Case>{{{"Skiff"}, ""},
                         {{"Skiff", "SecondSkiff"}, "TWO"},
                         {{"Skiff", "SecondSkiff", "ThirdSkiff"}, "THREE"},
                         {{"Skiff", "SecondSkiff", "ThirdSkiff", "FourthSkiff"}, "THREE"},
                         {{}, ""}}) {
    target->pursuers.clear();
    for (const char* boat : each.alongside) target->pursuers.emplace_back(&scene[boat]);
    scene.RunTicks(1);
    EXPECT_EQ(crews->text(), each.shown) << each.alongside.size() << " alongside";
  }
  // The list still holds two boats, but only one is active, so the count falls to one and the line
  // goes blank.
  target->pursuers = {&scene["Skiff"], &scene["SecondSkiff"]};
  scene["SecondSkiff"].SetActive(false);
  scene.RunTicks(1);
  EXPECT_EQ(crews->text(), "") << "a sunk boat's crew is at work no more";
}

// The player may pause mid-boarding and choose another language in the options: back in the
// fight, the line under the countdown speaks it.
TEST_F(BoardingEventIndicatorTest, SaysHowManyCrewsOnceTheTextsAreReadInTheLanguageChosenSince) {
  engine::StoredSettings::Instance().SetString("languagePref", "English");
  const auto* crews = scene["Hud/Marker/On/Time/Crews"].GetComponent<engine::UILabel>();
  target->pursuers = {&scene["Skiff"], &scene["SecondSkiff"]};
  scene.RunTicks(1);
  EXPECT_EQ(crews->text(), "") << "no texts to say it with yet";
  auto texts = std::make_shared<TextDatabase>();
  TextDatabaseData row;
  row.FieldID = "Crews2";
  row.English = {"TWO"};
  row.German = {"ZWEI"};
  texts->dataArray.push_back(row);
  TextDatabase::Instance = texts;
  TextDatabase::state = TextDatabase::State::Ready;
  scene.RunTicks(1);
  ASSERT_EQ(crews->text(), "TWO");

  // The language changes while the label is inactive, so it has to show the new one after coming
  // back. The preference is stored before the event is raised, so a listener that reads it gets
  // German.
  scene["Hud"].SetActive(false);
  engine::StoredSettings::Instance().SetString("languagePref", "German");
  GameSystems::OnLanguageChanged.Raise();
  scene["Hud"].SetActive(true);
  scene.RunTicks(1);
  EXPECT_EQ(crews->text(), "ZWEI");

  engine::StoredSettings::Instance().SetString("languagePref", "English");
  GameSystems::OnLanguageChanged.Raise();
  scene.RunTicks(1);
  EXPECT_EQ(crews->text(), "TWO") << "changed while the HUD shows";
  // The settings object is shared, so the key is removed to keep this choice out of later tests.
  engine::StoredSettings::Instance().DeleteKey("languagePref");
}

TEST_F(BoardingEventIndicatorTest, GoesAtOnceWhenTheBoardingIsOverOrReset) {
  target->objectiveTargetState = ObjectiveState::NotStarted;
  scene.RunTicks(2);
  // The whole marker object must be gone, not just hidden. Find is used because it gives null for
  // a missing object.
  EXPECT_EQ(scene.Find("Hud/Marker"), nullptr) << "destroyed, as there is no GUI pool";
}

}  // namespace
}  // namespace game
