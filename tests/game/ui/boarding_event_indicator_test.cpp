#include "game/ui/indicators/boarding_event_indicator.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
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
    - name: Hud
      children:
        - name: Marker
          components: [BoardingEventIndicator: {onScreenSprite: On, offScreenSprite: Off}]
          children: [{name: On}, {name: Off}]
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

TEST_F(BoardingEventIndicatorTest, GoesAtOnceWhenTheBoardingIsOverOrReset) {
  target->objectiveTargetState = ObjectiveState::NotStarted;
  scene.RunTicks(2);
  EXPECT_EQ(scene.Find("Hud/Marker"), nullptr) << "destroyed, as there is no GUI pool";
}

}  // namespace
}  // namespace game
