// The edge markers over the in-game screen's world camera: on the object while it is in view,
// at the edge while it is not.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/widget.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/ui/indicators/boarding_event_indicator.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/indicators/off_screen_indicator.h"
#include "game/ui/indicators/screen_edge_placement.h"
#include "game/ui/screen_manager.h"
#include "game/ui/screens/screen_object.h"
#include "game/world/camera/camera_rig.h"

namespace game {
namespace {

// A camera at the origin looking along z, a pirate and a ship with a boarding under way, and a
// marker of each kind.
class ScreenEdgeMarkersTest : public ::testing::Test {
 protected:
  ScreenEdgeMarkersTest() {
    engine::SceneObject& manager = scene.world().CreateObject("ScreenManager");
    manager.SetActive(false);
    screens = &manager.AddComponent<ScreenManager>();
    ScreenManager::instance = *screens;
    screens->ChangeScreen(scene["Screen"], false);
    scene["Screen"].GetComponent<ScreenObject>()->currentWorldCamera = &scene["Rig"];
    auto* boarding = scene["Ship"].GetComponent<BoardingObjectiveTarget>();
    boarding->objectiveTargetState = ObjectiveState::InProgress;
    scene["Hud/Boarding"].GetComponent<BoardingEventIndicator>()->eventSender = &scene["Ship"];
    scene.RunTicks(2);
  }
  ~ScreenEdgeMarkersTest() override { ScreenManager::instance = nullptr; }
  glm::vec2 gui() const { return screens->guiResolution(); }

  engine::TestScene scene{R"(
    - name: Rig
      components: [CameraRig: {camera: Camera}]
      children: [{name: Camera, components: [Camera]}]
    - {name: Screen, components: [ScreenObject: {}]}
    - {name: Pirate, position: [0, 0, 300]}
    - {name: Ship, position: [0, 0, 300], components: [BoardingObjectiveTarget: {}]}
    - name: Hud
      children:
        - name: Pirate
          components: [Widget: {}, OffScreenIndicator: {pointAtGameObject: /Pirate, borderEdge: 50, indicatorPlacement: Circle}]
        - name: Boarding
          components:
            - BoardingEventIndicator: {onScreenSprite: On, offScreenSprite: Off, onScreenHideDistance: 100, markerHeight: 0}
          children: [{name: On}, {name: Off}]
        - name: Raider
          components:
            - Widget: {}
            - IndicatorPlacement: {indicatorPlacement: Circle, borderEdge: 90, onScreenWidgets: On,
                                   offScreenWidgets: Off, offScreenSpriteWidget: Off/Arrow}
          children:
            - {name: On, components: [Widget: {}]}
            - {name: Off, components: [Widget: {}], children: [{name: Arrow, components: [Widget: {}]}]}
    - {name: Raider, position: [0, 0, 300]}
  )"};
  ScreenManager* screens = nullptr;
};

TEST_F(ScreenEdgeMarkersTest, AnEnemysMarkerShowsOnlyAtTheEdgeTurnedToPointTheWay) {
  const auto& marker = *scene["Hud/Pirate"].GetComponent<engine::Widget>();
  EXPECT_FALSE(marker.enabled()) << "in view, the boat needs no marker";
  EXPECT_NEAR(scene["Hud/Pirate"].localPosition().x, gui().x / 2, 1);

  scene["Pirate"].SetPosition({50000, 0, 300});
  scene.RunTicks(1);
  EXPECT_TRUE(marker.enabled());
  const glm::vec3 at = scene["Hud/Pirate"].localPosition();
  // Beside the camera on the right: on the ring's right, level with the middle, saying "turn
  // right", and turned to point out along the ring's radius.
  const glm::vec2 offset(at.x - std::floor(gui().x / 2), at.y - std::floor(gui().y / 2));
  EXPECT_NEAR(glm::length(offset), std::floor(gui().y / 2) - 50, 1) << "on the ring";
  EXPECT_GT(offset.x, 0.7f * glm::length(offset));
  EXPECT_NEAR(offset.y, 0, 1);
  const float outward = glm::degrees(std::atan2(offset.y, offset.x)) - 90;
  EXPECT_NEAR(std::remainder(scene["Hud/Pirate"].localEulerAngles().z - outward, 360.0f), 0, 0.5f);
}

TEST_F(ScreenEdgeMarkersTest, ABoardingsMarkerOverTheShipHidesWhenTheCameraIsClose) {
  engine::SceneObject& on = scene["Hud/Boarding/On"];
  engine::SceneObject& off = scene["Hud/Boarding/Off"];
  ASSERT_TRUE(scene["Hud/Boarding"].GetComponent<BoardingEventIndicator>()->ready());
  EXPECT_TRUE(on.activeSelf()) << "300 units off";
  EXPECT_FALSE(off.activeSelf());

  scene["Rig"].SetPosition({0, 0, 220});
  scene.RunTicks(1);
  EXPECT_FALSE(on.activeSelf()) << "80 units off, inside the hide distance";
  EXPECT_FALSE(off.activeSelf());

  scene["Rig"].SetPosition({0, 0, 400});
  scene.RunTicks(1);
  EXPECT_FALSE(on.activeSelf()) << "behind the camera";
  EXPECT_TRUE(off.activeSelf());
}

// Alone on its ring, the boarding's arrow, wide as it is with its time beside it, stands and
// turns just where the way to the ship is, frame after frame.
TEST_F(ScreenEdgeMarkersTest, ABoardingsArrowAloneOnItsRingStandsWhereItPoints) {
  auto* boarding = scene["Hud/Boarding"].GetComponent<BoardingEventIndicator>();
  boarding->indicatorPlacement = BoardingEventIndicator::IndicatorPlacement::Circle;
  boarding->borderEdge = 50;
  scene["Ship"].SetPosition({3000, 0, 300});
  const float radius = std::floor(gui().y / 2) - 50;
  for (int frame = 0; frame < 4; ++frame) {
    scene.RunTicks(1);
    const float way = ScreenEdgePlacement::TurnAngle(
        *scene["Rig/Camera"].GetComponent<engine::Camera>(), scene["Ship"].position());
    const glm::vec3 at = scene["Hud/Boarding"].localPosition();
    EXPECT_NEAR(at.x, std::floor(gui().x / 2) + radius * std::cos(way), 0.5f) << frame;
    EXPECT_NEAR(at.y, std::floor(gui().y / 2) + radius * std::sin(way), 0.5f) << frame;
    EXPECT_NEAR(std::remainder(
                    scene["Hud/Boarding"].localEulerAngles().z - (glm::degrees(way) - 90), 360.0f),
                0, 0.1f);
  }
}

// A pirate coming out of the same side as the boarding she goes to join: on the ring they share,
// the boarding's arrow, with its time beside it, and the pirate's stand clear of each other, both
// still on the ring and on its right half, where they point.
TEST_F(ScreenEdgeMarkersTest, ABoardingsArrowAndAPiratesFromTheSameSideStandApartOnTheirRing) {
  auto* boarding = scene["Hud/Boarding"].GetComponent<BoardingEventIndicator>();
  boarding->indicatorPlacement = BoardingEventIndicator::IndicatorPlacement::Circle;
  boarding->borderEdge = 90;
  auto* camera = scene["Rig/Camera"].GetComponent<engine::Camera>();
  camera->SetEnabled(true);  // as in play, once its rig is ready
  auto* raider = scene["Hud/Raider"].GetComponent<IndicatorPlacement>();
  raider->Initalize(camera, gui(), &scene["Raider"]);
  raider->SetVisibilityFlagToTrue();
  scene["Ship"].SetPosition({3000, 0, 300});
  scene["Raider"].SetPosition({3000, 0, 300});
  scene.RunTicks(4);
  ASSERT_EQ(raider->displayState, IndicatorPlacement::State::OffScreenVisible);
  ASSERT_TRUE(scene["Hud/Boarding/Off"].activeSelf());
  const float radius = std::floor(gui().y / 2) - 90;
  auto angleOf = [&](const char* path) {
    const glm::vec3 at = scene[path].localPosition();
    const glm::vec2 offset(at.x - std::floor(gui().x / 2), at.y - std::floor(gui().y / 2));
    EXPECT_NEAR(glm::length(offset), radius, 1) << path << " on the ring";
    EXPECT_GT(offset.x, 0.7f * glm::length(offset)) << path << " on the right";
    return std::atan2(offset.y, offset.x);
  };
  const float boardingAt = angleOf("Hud/Boarding");
  const float raiderAt = angleOf("Hud/Raider");
  // The time reads on from the boarding's arrow the way round that its angle falls, so the
  // pirate's arrow stands the other way, clear of the arrow and the badge under it (34 either
  // side).
  EXPECT_GE((raiderAt - boardingAt) * radius, 2 * 34.0f - 1);
  EXPECT_NEAR(std::remainder(
                  scene["Hud/Raider"].localEulerAngles().z - (glm::degrees(raiderAt) - 90), 360.0f),
              0, 0.5f)
      << "each arrow turned out along the ring from where it stands";
}

}  // namespace
}  // namespace game
