#include "game/ui/indicators/boarding_event_indicator.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/enemies/targets/boarding_objective_target.h"

namespace game {
namespace {

class BoardingEventIndicatorTest : public ::testing::Test {
 protected:
  BoardingEventIndicatorTest() {
    indicator = scene["Hud/Marker"].GetComponent<BoardingEventIndicator>();
    target = scene["Boat"].GetComponent<BoardingObjectiveTarget>();
    target->objectiveTargetState = ObjectiveState::InProgress;
    target->currentTime = 12;
    indicator->eventSender = &scene["Boat"];
    scene.RunTicks(2);
  }

  engine::TestScene scene{R"(
    - name: Boat
      components: [BoardingObjectiveTarget: {}]
    - {name: Skiff, position: [31, 0, 60]}
    - {name: SecondSkiff, position: [-31, 0, -20]}
    - name: Hud
      children:
        - name: Marker
          components: [BoardingEventIndicator: {onScreenSprite: On, offScreenSprite: Off}]
          children:
            - name: On
              children: [{name: Time, components: [UILabel: {}, BoardingCounterLabel: {}]}]
            - {name: Off}
  )"};
  BoardingEventIndicator* indicator = nullptr;
  BoardingObjectiveTarget* target = nullptr;
};

TEST_F(BoardingEventIndicatorTest, FollowsItsBoatThroughAPauseOfTheWholeHud) {
  ASSERT_TRUE(indicator->ready());
  EXPECT_EQ(indicator->currentTime, 12);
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
  EXPECT_EQ(label->text(), "1:11");
}

TEST_F(BoardingEventIndicatorTest, ItsCounterStaysUprightAsTheMarkerTurnsToPointTheWay) {
  scene["Hud/Marker"].SetLocalEulerAngles(glm::vec3(0, 0, 135));
  scene.RunTicks(1);
  const glm::quat upright(1, 0, 0, 0);
  EXPECT_NEAR(glm::dot(scene["Hud/Marker/On/Time"].rotation(), upright), 1, 1e-5f);
}

// Over the ship's decks the marker says nothing of the side the crew comes up; over the boat at
// her rails it sets that boat apart from every other pirate.
TEST_F(BoardingEventIndicatorTest, StandsOverTheBoatAtTheShipsRailsWhileOneLiesThere) {
  EXPECT_EQ(indicator->markedObject(), &scene["Boat"]) << "with no boat alongside, over her";
  target->pursuers = {&scene["Skiff"], &scene["SecondSkiff"]};
  EXPECT_EQ(indicator->markedObject(), &scene["Skiff"]) << "over the first to come alongside";
  scene["Skiff"].SetActive(false);
  EXPECT_EQ(indicator->markedObject(), &scene["SecondSkiff"]) << "a sunk boat is not marked";
  scene["SecondSkiff"].SetActive(false);
  EXPECT_EQ(indicator->markedObject(), &scene["Boat"]);
}

TEST_F(BoardingEventIndicatorTest, GoesAtOnceWhenTheBoardingIsOverOrReset) {
  target->objectiveTargetState = ObjectiveState::NotStarted;
  scene.RunTicks(2);
  EXPECT_EQ(scene.Find("Hud/Marker"), nullptr) << "destroyed, as there is no GUI pool";
}

}  // namespace
}  // namespace game
