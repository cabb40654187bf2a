// Where one indicator stands for the object it follows, in view, beside the view and behind the
// camera, which of its two groups shows, and when it says that it has become visible.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/tween_scale.h"
#include "engine/math/bounds.h"
#include "engine/render/camera.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/widget.h"
#include "game/ui/indicators/indicator_placement.h"

namespace game {
namespace {

using engine::TestScene;
using State = IndicatorPlacement::State;
using Where = IndicatorPlacement::TrackedObjectPositionState;
using Placement = IndicatorPlacement::placementPosition;
using Rotation = IndicatorPlacement::RotationMode;

// Passed to Initalize as the size of the GUI. With the scene's borderEdge of 40, an indicator on
// the border stands at x 40 or 1240, or at y 40 or 680.
constexpr glm::vec2 kGui{1280, 720};

// A camera at the origin looking along +z, and one indicator whose frame is the child "Icon".
constexpr const char* kView = R"(
  - {name: Camera, components: [Camera]}
  - {name: Target, position: [0, 0, 50]}
  - name: Hud
    children:
      - name: Indicator
        components: [IndicatorPlacement: {onScreenWidgets: OnScreen, offScreenWidgets: OffScreen, borderEdge: 40}]
        children:
          - {name: OnScreen, components: [Widget]}
          - {name: OffScreen, components: [Widget]}
          - name: Icon
            components: [Widget: {width: 20, height: 20}, TweenScale: {style: Once, duration: 0.2}]
)";

// Bundles the scene with a counter for the visibility event. Each case makes a new View so that no
// display state carries over from the one before. Track stores this in a listener, so a View must
// not be copied or moved once it is tracking.
struct View {
  TestScene scene{kView};
  int becameVisible = 0;

  IndicatorPlacement& placement() {
    return *scene["Hud/Indicator"].GetComponent<IndicatorPlacement>();
  }
  engine::Camera& camera() { return *scene["Camera"].GetComponent<engine::Camera>(); }
  float alpha(const char* group) {
    return scene[std::string("Hud/Indicator/") + group].GetComponent<engine::Widget>()->alpha();
  }
  glm::vec3 at() { return scene["Hud/Indicator"].localPosition(); }
  // Places the target first, then initialises and tags the indicator, and adds the listener last.
  // Use it once per View, since a second call would add a second listener and count each event
  // twice. MoveTarget is there for later moves.
  void Track(glm::vec3 where) {
    scene["Target"].SetPosition(where);
    placement().Initalize(&camera(), kGui, &scene["Target"]);
    placement().SetVisibilityFlagToTrue();
    placement().OnIndicatorBecameVisible.Add([this] { ++becameVisible; });
  }
  void MoveTarget(glm::vec3 where) { scene["Target"].SetPosition(where); }
};

TEST(IndicatorPlacementRules, StartsHiddenUntilTaggedAndThenFollowsAnObjectInView) {
  View view;
  view.scene["Target"].SetPosition({5, 3, 50});
  view.placement().Initalize(&view.camera(), kGui, &view.scene["Target"]);
  EXPECT_TRUE(view.placement().initialized);
  EXPECT_EQ(view.placement().displayState, State::Hidden);
  EXPECT_EQ(view.placement().trackedObjectPositionState, Where::OutsideUIBounds);
  // The target is in front of the camera the whole time, so the missing tag is the only thing that
  // keeps both groups at zero alpha.
  view.scene.RunTicks(3);
  EXPECT_EQ(view.placement().displayState, State::Hidden) << "not tagged yet";
  EXPECT_EQ(view.alpha("OnScreen") + view.alpha("OffScreen"), 0);

  view.placement().SetVisibilityFlagToTrue();
  view.scene.RunTicks(1);
  // Viewport coordinates run from 0 to 1 across the view. Multiplied by the GUI size they give the
  // indicator's local position, for example 0.5 * 1280 = 640 at the centre.
  const glm::vec3 viewport = view.camera().WorldToViewportPoint({5, 3, 50});
  EXPECT_EQ(view.placement().trackedObjectPositionState, Where::WithinUIBounds);
  EXPECT_EQ(view.placement().displayState, State::OnScreenVisible);
  EXPECT_NEAR(view.at().x, viewport.x * kGui.x, 0.5f);
  EXPECT_NEAR(view.at().y, viewport.y * kGui.y, 0.5f);
  EXPECT_EQ(view.alpha("OnScreen"), 1);
  EXPECT_EQ(view.alpha("OffScreen"), 0);
}

TEST(IndicatorPlacementRules, ObjectsOutOfViewStandOnTheBorderWithTheOffScreenGroup) {
  struct Case {
    const char* what;
    glm::vec3 where;
    Where state;
  };
  for (const Case& c :
       std::vector<Case>{{"to the right", {200, 5, 50}, Where::OutsideUIBounds},
                         {"high up", {3, 400, 50}, Where::OutsideUIBounds},
                         {"behind, to the left", {-30, 0, -60}, Where::BehindWorldCamera}}) {
    SCOPED_TRACE(c.what);
    View view;
    view.Track(c.where);
    view.scene.RunTicks(2);
    EXPECT_EQ(view.placement().trackedObjectPositionState, c.state);
    EXPECT_EQ(view.placement().displayState, State::OffScreenVisible);
    EXPECT_EQ(view.alpha("OnScreen"), 0);
    EXPECT_EQ(view.alpha("OffScreen"), 1);
    // The position has to lie inside the rectangle from 40 to 1240 by 40 to 680 and also touch one
    // of its sides. The sides are compared exactly, because the indicator must stand on the border
    // and not merely near it.
    const glm::vec3 at = view.at();
    EXPECT_GE(at.x, 40);
    EXPECT_LE(at.x, kGui.x - 40);
    EXPECT_GE(at.y, 40);
    EXPECT_LE(at.y, kGui.y - 40);
    const bool onBorder = at.x == 40 || at.x == kGui.x - 40 || at.y == 40 || at.y == kGui.y - 40;
    EXPECT_TRUE(onBorder) << at.x << ", " << at.y;
  }
  // Names the side that each object must end on; axis indexes the position, 0 for x and 1 for y.
  struct Exact {
    glm::vec3 where;
    int axis;
    float value;
  };
  // The third object checks the mirror effect of projecting a point behind the camera: -30 / -60
  // is positive, which taken plainly would put it on the right. It must still stand on the left,
  // at x = 40.
  for (const Exact& c : std::vector<Exact>{{{200, 5, 50}, 0, kGui.x - 40},
                                           {{3, 400, 50}, 1, kGui.y - 40},
                                           {{-30, 0, -60}, 0, 40}}) {
    View view;
    view.Track(c.where);
    view.scene.RunTicks(1);
    EXPECT_EQ(view.at()[c.axis], c.value) << c.where.x << ", " << c.where.y << ", " << c.where.z;
  }
}

TEST(IndicatorPlacementRules, OnTheCircleAnObjectStraightToTheLeftSitsLeftOfCentreTurnedByMode) {
  struct Case {
    Rotation mode;
    float degrees;
  };
  for (const Case& c : std::vector<Case>{{Rotation::OffScreenOnly, 90},
                                         {Rotation::Both, 90},
                                         {Rotation::OnScreenOnly, 0},
                                         {Rotation::None, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    View view;
    view.placement().indicatorPlacement = Placement::Circle;
    view.placement().rotateToPointAtObject = c.mode;
    // Almost level with the camera and far to the side, so the direction to the object is straight
    // left and it is out of view. That is why OnScreenOnly leaves the indicator unturned, just as
    // None does.
    view.Track({-100, 0, 0.5f});
    view.scene.RunTicks(2);
    // The circle fits the shorter side of the GUI less the border: 720 / 2 - 40 = 320. Its
    // leftmost point is therefore x = 640 - 320 = 320 at y = 360.
    const float radius = kGui.y / 2 - 40;
    EXPECT_NEAR(view.at().x, kGui.x / 2 - radius, 1);
    EXPECT_NEAR(view.at().y, kGui.y / 2, 1);
    EXPECT_NEAR(view.scene["Hud/Indicator"].localEulerAngles().z, c.degrees, 1);
  }
}

TEST(IndicatorPlacementRules, SaysItBecameVisibleOnlyWhenItComesOutOfHiddenOrCulled) {
  View view;
  // Objects in view that are nearer than 20 are culled. The target is shown at a distance of 50
  // and culled at 10.
  view.placement().onScreenNearHideDistance = 20;
  view.Track({0, 0, 50});
  view.scene.RunTicks(1);
  EXPECT_EQ(view.becameVisible, 1) << "the first visible frame";

  // Moves from the on-screen state to the off-screen one and back. Both count as visible, so the
  // event must stay silent.
  view.MoveTarget({300, 0, 50});
  view.scene.RunTicks(2);
  ASSERT_EQ(view.placement().displayState, State::OffScreenVisible);
  view.MoveTarget({0, 0, 50});
  view.scene.RunTicks(2);
  EXPECT_EQ(view.becameVisible, 1) << "none between the two visible states";

  // Still in the middle of the view, so the tracked state stays within bounds and only the display
  // state changes. Coming back out of the culled state is what raises the event a second time.
  view.MoveTarget({0, 0, 10});
  view.scene.RunTicks(2);
  EXPECT_EQ(view.placement().displayState, State::OnScreenCulled);
  EXPECT_EQ(view.placement().trackedObjectPositionState, Where::WithinUIBounds);
  view.MoveTarget({0, 0, 50});
  view.scene.RunTicks(2);
  EXPECT_EQ(view.placement().displayState, State::OnScreenVisible);
  EXPECT_EQ(view.becameVisible, 2);
}

TEST(IndicatorPlacementRules, ACulledIndicatorShowsNeitherGroup) {
  // Kept on purpose: an indicator too near or too far to be wanted shows nothing, rather than
  // whatever it showed last.
  View view;
  view.placement().onScreenNearHideDistance = 20;
  view.placement().offScreenFarShowDistance = 100;
  view.Track({0, 0, 50});
  view.scene.RunTicks(1);
  ASSERT_EQ(view.alpha("OnScreen"), 1);
  view.MoveTarget({0, 0, 10});
  view.scene.RunTicks(1);
  EXPECT_EQ(view.alpha("OnScreen"), 0);
  // About 901 away and out of view, well beyond the 100 up to which off-screen objects are shown.
  view.MoveTarget({900, 0, 50});
  view.scene.RunTicks(1);
  EXPECT_EQ(view.placement().displayState, State::OffScreenCulled);
  EXPECT_EQ(view.alpha("OffScreen"), 0);
}

TEST(IndicatorPlacementRules, UntaggingHidesAtOnceAndTaggingAgainDoesNotSayItAgain) {
  View view;
  view.Track({0, 0, 50});
  view.scene.RunTicks(1);
  ASSERT_EQ(view.becameVisible, 1);

  view.placement().SetVisibilityFlagToFalse();
  view.scene.RunTicks(1);
  EXPECT_EQ(view.alpha("OnScreen"), 0);
  EXPECT_EQ(view.alpha("OffScreen"), 0);
  // Untagging empties both groups but leaves the display state as it was. Tagging again is then no
  // step out of Hidden, and so the event count stays at 1.
  EXPECT_EQ(view.placement().displayState, State::OnScreenVisible);

  view.placement().SetVisibilityFlagToTrue();
  view.scene.RunTicks(1);
  EXPECT_EQ(view.alpha("OnScreen"), 1);
  EXPECT_EQ(view.becameVisible, 1);
}

TEST(IndicatorPlacementRules, AFrameTooLargeForTheViewFadesByATenthOfWhatIsLeftEachFrame) {
  View view;
  auto& frame = *view.scene["Hud/Indicator/Icon"].GetComponent<engine::Widget>();
  view.Track({0, 0, 50});
  // Starts from full alpha so the fade can be followed exactly: 1 to 0.9 to 0.81, losing a tenth
  // of what is left each frame.
  frame.SetAlpha(1);
  frame.SetSize(200, 20);  // wider than a tenth of 1280
  view.scene.RunTicks(1);
  EXPECT_NEAR(frame.alpha(), 0.9f, 1e-4f);
  view.scene.RunTicks(1);
  EXPECT_NEAR(frame.alpha(), 0.81f, 1e-4f);

  // The limits are 1280 / 10 = 128 and 720 / 10 = 72, so 100 by 60 fits. The frame now fades back
  // towards 1 at the same rate: 0.81 + 0.19 * 0.1 = 0.829.
  frame.SetSize(100, 60);  // within a tenth of the width and of the height
  view.scene.RunTicks(1);
  EXPECT_NEAR(frame.alpha(), 0.81f + 0.19f * 0.1f, 1e-4f);
}

TEST(IndicatorPlacementRules, TheFramePopsLessTheMoreOfTheViewItCovers) {
  struct Case {
    int width;
    float pop;
  };
  // The pop is 2 up to a width of 64, a twentieth of the view, and falls evenly to 1 at 192.
  // Halfway, at 128, it is 1.5. The cases at 32 and 400 show that it is held at both ends.
  for (const Case& c : std::vector<Case>{{32, 2}, {64, 2}, {128, 1.5f}, {192, 1}, {400, 1}}) {
    SCOPED_TRACE(c.width);
    View view;
    auto& frame = *view.scene["Hud/Indicator/Icon"].GetComponent<engine::Widget>();
    frame.SetSize(c.width, 10);
    view.Track({0, 0, 50});
    view.scene.RunTicks(1);
    EXPECT_NEAR(view.scene["Hud/Indicator/Icon"].GetComponent<engine::TweenScale>()->to.x, c.pop,
                1e-4f);
  }
}

TEST(IndicatorPlacementRules, FollowingBoundsItTracksTheirCentreAndSquaresTheFrameToTheirSize) {
  View view;
  auto& placement = view.placement();
  placement.useBounds = true;
  placement.forceSquareProportions = true;
  // Centred on the tracked target, with half sizes of 4, 1.5 and 1.
  const engine::Bounds box = engine::Bounds::FromCenterSize({6, 2, 60}, {8, 3, 2});
  placement.worldSpaceBounds = {box};
  view.Track({6, 2, 60});
  view.scene.RunTicks(1);

  // The box as the camera sees it, from its eight corners.
  glm::vec2 low(1e9f);
  // The two limits start far beyond any viewport value, so the first corner replaces both.
  glm::vec2 high(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the corner number choose the side on x, y and z. Corner 5, binary 101, is
    // the one at +x, -y and +z.
    const glm::vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
    const glm::vec3 viewport = view.camera().WorldToViewportPoint(box.center + sign * box.extents);
    low = glm::min(low, glm::vec2(viewport));
    high = glm::max(high, glm::vec2(viewport));
  }
  // Padding is added in viewport terms before scaling to GUI units, and for the width it is
  // multiplied by the aspect ratio, 1280 / 720 or about 1.78.
  const float width = kGui.x * (high.x - low.x + kGui.x / kGui.y * placement.viewSpacePadding);
  const float height = kGui.y * (high.y - low.y + placement.viewSpacePadding);
  const auto& frame = *view.scene["Hud/Indicator/Icon"].GetComponent<engine::Widget>();
  EXPECT_EQ(frame.width, frame.height);
  // A squared frame takes the larger of the two sides for both, so nothing of the box sticks out.
  EXPECT_NEAR(frame.width, std::max(width, height), 1.0f);

  const glm::vec3 centre = view.camera().WorldToViewportPoint(placement.PointAtWorldPosition());
  // Compared in the viewport, where 0.01 is 12.8 GUI units across. The margin is needed because
  // perspective shifts the middle of the box's outline slightly away from its projected centre.
  EXPECT_NEAR(centre.x, (low.x + high.x) / 2, 0.01f);
  EXPECT_NEAR(centre.y, (low.y + high.y) / 2, 0.01f);
  EXPECT_EQ(placement.displayState, State::OnScreenVisible);
}

TEST(IndicatorPlacementRules, APooledIndicatorComesBackWithBothGroupsActive) {
  View view;
  view.scene["Hud/Indicator/OnScreen"].SetActive(false);
  view.scene["Hud/Indicator/OffScreen"].SetActive(false);
  // Switching the indicator off is what turns its groups back on, ready for the next use. The
  // checks read activeSelf, the groups' own flag, since their parent is inactive at this point.
  view.scene["Hud/Indicator"].SetActive(false);
  EXPECT_TRUE(view.scene["Hud/Indicator/OnScreen"].activeSelf());
  EXPECT_TRUE(view.scene["Hud/Indicator/OffScreen"].activeSelf());
}

}  // namespace
}  // namespace game
