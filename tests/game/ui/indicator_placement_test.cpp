#include "game/ui/indicators/indicator_placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/tween_scale.h"
#include "engine/render/camera.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/widget.h"
#include "game/ui/indicators/screen_edge_placement.h"

namespace game {
namespace {

using State = IndicatorPlacement::State;
using Position = IndicatorPlacement::TrackedObjectPositionState;

constexpr glm::vec2 kGui{1920, 1080};

// A camera at the origin looking along z, and an indicator with both groups under a parent whose
// origin is the bottom left of the GUI.
class IndicatorPlacementTest : public ::testing::Test {
 protected:
  IndicatorPlacementTest() {
    placement = scene["Hud/Indicator"].GetComponent<IndicatorPlacement>();
    camera = scene["Camera"].GetComponent<engine::Camera>();
    placement->OnIndicatorBecameVisible.Add([this] { ++becameVisible; });
  }
  void Track(glm::vec3 position) {
    scene["Boat"].SetPosition(position);
    if (!placement->initialized) {
      placement->Initalize(camera, kGui, &scene["Boat"]);
      placement->SetVisibilityFlagToTrue();
    }
    scene.RunTicks(1);
  }
  float Alpha(const char* group) {
    return scene[std::string("Hud/Indicator/") + group].GetComponent<engine::Widget>()->alpha();
  }
  glm::vec3 At() { return scene["Hud/Indicator"].localPosition(); }

  engine::TestScene scene{R"(
    - name: Camera
      components: [Camera: {fieldOfView: 60}]
    - {name: Boat, position: [0, 0, 100]}
    - name: Hud
      children:
        - name: Indicator
          components:
            - IndicatorPlacement:
                onScreenWidgets: OnScreen
                offScreenWidgets: OffScreen
                borderEdge: 40
                onScreenNearHideDistance: 20
          children:
            - {name: OnScreen, components: [Widget: {}]}
            - {name: OffScreen, components: [Widget: {}]}
            - name: Icon
              components: [Widget: {width: 60, height: 60}, TweenScale: {duration: 0.2}]
  )"};
  IndicatorPlacement* placement = nullptr;
  engine::Camera* camera = nullptr;
  int becameVisible = 0;
};

TEST_F(IndicatorPlacementTest, AnObjectAheadIsFramedWhereItIsSeenAndSaysSoOnce) {
  Track({10, 5, 100});
  EXPECT_EQ(placement->trackedObjectPositionState, Position::WithinUIBounds);
  EXPECT_EQ(placement->displayState, State::OnScreenVisible);
  glm::vec3 viewport = camera->WorldToViewportPoint({10, 5, 100});
  EXPECT_NEAR(At().x, viewport.x * kGui.x, 0.5f);
  EXPECT_NEAR(At().y, viewport.y * kGui.y, 0.5f);
  EXPECT_EQ(Alpha("OnScreen"), 1);
  EXPECT_EQ(Alpha("OffScreen"), 0);
  Track({12, 5, 100});
  EXPECT_EQ(becameVisible, 1) << "staying visible raises nothing more";
}

TEST_F(IndicatorPlacementTest, AnObjectOutsideTheViewSitsOnTheBorderWithTheMarkerShown) {
  Track({500, 30, 100});
  EXPECT_EQ(placement->trackedObjectPositionState, Position::OutsideUIBounds);
  EXPECT_EQ(placement->displayState, State::OffScreenVisible);
  EXPECT_FLOAT_EQ(At().x, kGui.x - 40);
  EXPECT_GE(At().y, 40);
  EXPECT_LE(At().y, kGui.y - 40);
  EXPECT_EQ(Alpha("OnScreen"), 0);
  EXPECT_EQ(Alpha("OffScreen"), 1);
}

TEST_F(IndicatorPlacementTest, TheFrameBesideTheGroupGoesWithItOffScreenAndFadesInAgain) {
  Track({10, 5, 100});
  scene.RunTicks(30);
  EXPECT_GT(Alpha("Icon"), 0.9f);
  Track({500, 30, 100});
  EXPECT_EQ(Alpha("Icon"), 0) << "the frame would ring the arrow at the edge";
  Track({10, 5, 100});
  EXPECT_GT(Alpha("Icon"), 0);
  EXPECT_LT(Alpha("Icon"), 0.5f) << "it fades in, not back at once";
}

TEST_F(IndicatorPlacementTest, AnObjectBehindTheCameraIsPlacedOnTheBorderOrTheCircle) {
  Track({-30, 0, -100});
  EXPECT_EQ(placement->trackedObjectPositionState, Position::BehindWorldCamera);
  EXPECT_EQ(placement->displayState, State::OffScreenVisible);
  EXPECT_TRUE(At().x == 40 || At().x == kGui.x - 40 || At().y == 40 || At().y == kGui.y - 40);

  placement->indicatorPlacement = IndicatorPlacement::placementPosition::Circle;
  Track({-500, 0, 100});
  // Off the left edge, level: on the circle's left half, a little below the middle as the way
  // round to it is long, and turned to point outward.
  const float radius = kGui.y / 2 - 40;
  glm::vec2 offset(At().x - kGui.x / 2, At().y - kGui.y / 2);
  EXPECT_NEAR(glm::length(offset), radius, 0.5f);
  EXPECT_LT(offset.x, -0.7f * radius);
  EXPECT_LT(offset.y, 0);
  float angle = glm::degrees(std::atan2(offset.y, offset.x));
  EXPECT_NEAR(std::remainder(scene["Hud/Indicator"].localEulerAngles().z - (angle - 90), 360), 0,
              0.1f);
  placement->rotateToPointAtObject = IndicatorPlacement::RotationMode::OnScreenOnly;
  Track({-500, 0, 101});
  EXPECT_NEAR(scene["Hud/Indicator"].localEulerAngles().z, 0, 0.01f);
}

// Circling a ring: the arrow keeps to the ring's side, comes level with the middle as the ring
// comes behind, changes side once, when the ring is clearly over on the other side of straight
// behind, and never jumps otherwise; it turns with its place on the circle. So too for a camera
// riding high and looking down, and for a ring well under or over the helicopter, where the
// arrow points down or up while the ring is ahead and must not read one side for the other.
TEST_F(IndicatorPlacementTest, ACircleArrowKeepsToTheRingsSideAsTheCameraTurns) {
  placement->indicatorPlacement = IndicatorPlacement::placementPosition::Circle;
  const float radius = kGui.y / 2 - 40;
  struct Case {
    float pitchDown;
    glm::vec3 ring;
  };
  for (const Case& c : {Case{0, {0, 10, 100}}, Case{20, {0, 0, 100}}, Case{20, {0, -60, 60}},
                        Case{-10, {0, 80, 50}}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitchDown << ", ring at " << c.ring.y);
    float previous = 0;
    bool have = false;
    int sideChanges = 0;
    int lastSide = 0;
    for (int yaw = 0; yaw < 360; yaw += 2) {
      scene["Camera"].SetRotation(
          glm::angleAxis(glm::radians(-static_cast<float>(yaw)), glm::vec3(0, 1, 0)) *
          glm::angleAxis(glm::radians(c.pitchDown), glm::vec3(1, 0, 0)));
      Track(c.ring);
      if (placement->trackedObjectPositionState == Position::WithinUIBounds) {
        have = false;
        continue;
      }
      glm::vec2 offset(At().x - kGui.x / 2, At().y - kGui.y / 2);
      EXPECT_NEAR(glm::length(offset), radius, 0.5f);
      float angle = glm::degrees(std::atan2(offset.y, offset.x));
      EXPECT_NEAR(std::remainder(scene["Hud/Indicator"].localEulerAngles().z - (angle - 90), 360),
                  0, 0.1f);
      // The ring lies to the right for the first half turn, to the left for the second.
      const float over = 180 + ScreenEdgePlacement::kSideSwitchDegrees;
      if (yaw > 4 && yaw < over) EXPECT_GE(offset.x, -1) << yaw;
      if (yaw > over && yaw < 356) EXPECT_LE(offset.x, 1) << yaw;
      if (c.pitchDown == 0 && yaw >= 150 && yaw <= 210)
        EXPECT_LT(std::abs(offset.y), 0.1f * radius) << "behind: level, to turn, " << yaw;
      // Over the top or the bottom it may swing round steadily; from side to side it goes once.
      const int side = offset.x > 1 ? 1 : offset.x < -1 ? -1 : 0;
      const float step = std::abs(std::remainder(angle - previous, 360.0f));
      const bool changed = have && side != 0 && lastSide != 0 && side != lastSide;
      if (changed) ++sideChanges;
      if (have && !changed) EXPECT_LT(step, 12) << "no jump at " << yaw;
      if (side != 0) lastSide = side;
      previous = angle;
      have = true;
    }
    EXPECT_EQ(sideChanges, 1);
  }
}

TEST_F(IndicatorPlacementTest, AFrameTooLargeForTheViewFadesOutAndPopsLessTheMoreItCovers) {
  engine::Widget& frame = *scene["Hud/Indicator/Icon"].GetComponent<engine::Widget>();
  auto& pop = *scene["Hud/Indicator/Icon"].GetComponent<engine::TweenScale>();
  frame.SetSize(300, 60);  // wider than a tenth of the view
  Track({0, 0, 100});
  EXPECT_NEAR(frame.alpha(), 0.9f, 1e-4f);
  Track({0, 0, 100});
  EXPECT_NEAR(frame.alpha(), 0.81f, 1e-4f);
  EXPECT_FLOAT_EQ(pop.to.x, 1) << "no pop from 15 % of the width on";
  frame.SetSize(150, 60);
  Track({0, 0, 100});
  EXPECT_NEAR(frame.alpha(), 0.829f, 1e-4f) << "and back toward full";

  const struct {
    int width;
    float scale;
  } pops[] = {{96, 2}, {192, 1.5f}, {288, 1}};
  for (const auto& each : pops) {
    frame.SetSize(each.width, 60);
    Track({0, 0, 100});
    EXPECT_NEAR(pop.to.x, each.scale, 1e-4f) << each.width;
  }
}

TEST_F(IndicatorPlacementTest, ACulledObjectShowsNothingAndReturningFiresTheEventAgain) {
  Track({0, 0, 100});
  ASSERT_EQ(becameVisible, 1);
  Track({0, 0, 15});  // nearer than the near distance
  EXPECT_EQ(placement->displayState, State::OnScreenCulled);
  EXPECT_EQ(Alpha("OnScreen"), 0);
  EXPECT_EQ(Alpha("OffScreen"), 0);
  Track({0, 0, 100});
  EXPECT_EQ(becameVisible, 2);
}

TEST_F(IndicatorPlacementTest, UntaggingHidesAtOnceAndTaggingAgainRaisesNothing) {
  Track({0, 0, 100});
  placement->SetVisibilityFlagToFalse();
  scene.RunTicks(1);
  EXPECT_EQ(Alpha("OnScreen"), 0);
  EXPECT_EQ(placement->displayState, State::OnScreenVisible);
  placement->SetVisibilityFlagToTrue();
  scene.RunTicks(1);
  EXPECT_EQ(Alpha("OnScreen"), 1);
  EXPECT_EQ(becameVisible, 1);
}

}  // namespace
}  // namespace game
