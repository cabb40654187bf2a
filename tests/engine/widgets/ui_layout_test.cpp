/*
 * Builds small UI scenes from text and checks the numbers that layout, alpha, drawing, scrolling
 * and springs give for them. Anchors, table requests and springs take effect while ticks run, so
 * those tests call RunTicks before they read positions; calls such as Reposition and Scroll are
 * read back at once. The view size and the event system are reached through static calls and not
 * through the scene, so a test that changes the view size has to put it back for the tests after
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_drag_scroll_view.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_spring_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_table.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

TEST(UiLayout, TheRootIsAFixedHeightWideByAspectWithTheOriginInTheMiddle) {
  TestScene scene(R"(
    name: UI
    components: [UIRoot: {height: 360}]
    children:
      - {name: Corner, position: [-320, 180, 0], components: [Widget: {width: 10, height: 10, pivot: TopLeft}]}
  )");
  // A view of 1920 by 1080 over a root 360 high gives 1080 / 360 = 3 pixels a unit and a width of
  // 360 * 16 / 9 = 640. The corner at (-320, 180) then lands at (960 - 960, 540 + 540) = (0,
  // 1080).
  UIRoot::SetViewSize({1920, 1080});
  auto& root = *scene["UI"].GetComponent<UIRoot>();
  EXPECT_EQ(root.width(), 640.0f);
  EXPECT_EQ(root.pixelsPerUnit(), 3.0f);
  const glm::vec2 corner = UiCanvas::ToView(root, scene["UI/Corner"], {0, 0, 0});
  EXPECT_EQ(corner, glm::vec2(0, 1080)) << "the top left of the view, y up";
  EXPECT_EQ(root.ViewToUi({960, 540}), glm::vec2(0));
  // The view size outlives this scene. The anchor test counts on a root 1280 wide, so leaving
  // another aspect here would break it.
  UIRoot::SetViewSize({1280, 720});
}

TEST(UiLayout, PivotsPlaceTheRectangleAndCornersFollowThePose) {
  TestScene scene(R"(
    name: UI
    components: [UIRoot: {}]
    children:
      - {name: W, position: [100, 50, 0], components: [Widget: {width: 40, height: 20, pivot: BottomRight}]}
  )");
  auto& widget = *scene["UI/W"].GetComponent<Widget>();
  // The pivot is the rectangle's own origin: with BottomRight it reaches from x -40 to 0 and from
  // y 0 to 20. Corner 0 is the bottom left, and corner 2 is the top right.
  EXPECT_EQ(widget.localRect(), (Rect{-40, 0, 40, 20}));
  auto corners = widget.worldCorners();
  EXPECT_EQ(corners[0], glm::vec3(60, 50, 0));
  EXPECT_EQ(corners[2], glm::vec3(100, 70, 0));
  // A quarter turn anticlockwise about the pivot takes the bottom left corner from (-40, 0) to (0,
  // -40), which is (100, 10) once the position (100, 50) is added.
  scene["UI/W"].SetLocalEulerAngles({0, 0, 90});
  corners = widget.worldCorners();
  EXPECT_NEAR(corners[0].x, 100, 1e-3f);
  EXPECT_NEAR(corners[0].y, 10, 1e-3f);
}

TEST(UiLayout, AnchoredEdgesFollowTheirTargetInWholeUnits) {
  TestScene scene(R"(
    name: UI
    components: [UIRoot: {}]
    children:
      - name: Bar
        components:
          - Widget:
              leftAnchor: {target: .., relative: 0, absolute: 20}
              rightAnchor: {target: .., relative: 1, absolute: -20}
              topAnchor: {target: .., relative: 1, absolute: -10}
              height: 50
  )");
  scene.RunTicks(1);
  auto& bar = *scene["UI/Bar"].GetComponent<Widget>();
  // The root spans -640 to 640, so the edges lie at -620 and 620. The top edge is 360 - 10 = 350,
  // and with no bottom anchor the height stays 50.
  EXPECT_EQ(bar.width, 1280 - 40);
  EXPECT_EQ(bar.height, 50);
  EXPECT_EQ(bar.worldCorners()[1], glm::vec3(-620, 350, 0));
  int resized = 0;
  // Added after the first tick, so the first fit to the anchors is not counted, only the change
  // from 1240 to 1880.
  bar.OnSizeChanged.Add([&] { ++resized; });
  scene["UI"].GetComponent<UIRoot>()->SetHeight(1080);  // wider root, same aspect
  scene.RunTicks(1);
  EXPECT_EQ(bar.width, 1920 - 40);
  EXPECT_EQ(resized, 1);
}

TEST(UiLayout, FinalAlphaMultipliesWidgetsAndPanelsAboveAndDrawsNothingAtZero) {
  TestScene scene(R"(
    name: UI
    components: [UIRoot: {}, UIPanel: {alpha: 0.5}]
    children:
      - name: Group
        components: [Widget: {color: "#FFFFFF80"}]
        children: [{name: Leaf, components: [Widget: {}]}]
  )");
  auto& leaf = *scene["UI/Group/Leaf"].GetComponent<Widget>();
  // The leaf is opaque itself; it takes 0.5 from the panel and 0x80 = 128 / 255 from the group,
  // about 0.251.
  EXPECT_NEAR(leaf.finalAlpha(), 0.5f * 128.0f / 255.0f, 1e-3f);
  scene["UI"].GetComponent<UIPanel>()->SetAlpha(2);
  EXPECT_EQ(scene["UI"].GetComponent<UIPanel>()->alpha, 1.0f) << "clamped";
  scene["UI"].GetComponent<UIPanel>()->SetAlpha(0);
  std::vector<UiCanvas::Entry> visible;
  UiCanvas::Collect(visible, true);
  EXPECT_TRUE(visible.empty());
}

TEST(UiLayout, FinalAlphaIsWhatTheCanvasDrawsWithTwoWidgetsOnAnObjectAndADisabledPanel) {
  TestScene scene(R"(
    name: UI
    components: [UIRoot: {}, UIPanel: {alpha: 0.8}]
    children:
      - name: Pair
        components: [Widget: {color: "#FFFFFF80"}, UILabel: {color: "#FFFFFF40", text: "A"}]
        children:
          - name: Off
            components: [UIPanel: {alpha: 0.1, enabled: false}, Widget: {color: "#FFFFFFC0"}]
            children: [{name: Leaf, components: [Widget: {}]}]
  )");
  scene.RunTicks(1);
  std::vector<UiCanvas::Entry> drawn;
  UiCanvas::Collect(drawn, false);
  // The two widgets on Pair, the one on Off and the one on Leaf; Off's widget still draws although
  // the panel beside it is disabled.
  ASSERT_EQ(drawn.size(), 4u);
  for (const UiCanvas::Entry& entry : drawn)
    EXPECT_FLOAT_EQ(entry.alpha, entry.widget->finalAlpha()) << entry.widget->object().Path();
  // A sibling widget's alpha is not above the other; both are above the children.
  const float pair = 0.8f * (128.0f / 255.0f) * (64.0f / 255.0f);
  // The label has 0.8 * 64 / 255, about 0.2, without the 128 / 255 of the widget beside it. The
  // leaf takes both of them and Off's 192 / 255, about 0.076. The panel's 0.1 would make that ten
  // times smaller.
  EXPECT_NEAR(scene["UI/Pair"].GetComponent<UILabel>()->finalAlpha(), 0.8f * 64.0f / 255.0f, 1e-4f);
  EXPECT_NEAR(scene["UI/Pair/Off/Leaf"].GetComponent<Widget>()->finalAlpha(),
              pair * 192.0f / 255.0f, 1e-4f);
  EXPECT_NEAR(UiCanvas::AlphaForChildren(scene["UI/Pair/Off"]), pair * 192.0f / 255.0f, 1e-4f)
      << "a disabled panel lends its children no alpha";
}

TEST(UiLayout, ATableLaysOutActiveChildrenInColumnsAfterTheLateUpdates) {
  TestScene scene(R"(
    name: UI
    components: [UIRoot: {}]
    children:
      - name: Grid
        components: [UITable: {columns: 2, padding: [10, 5], sorting: Alphabetic}]
        children:
          - {name: C, components: [Widget: {width: 30, height: 20, pivot: TopLeft}]}
          - {name: A, components: [Widget: {width: 50, height: 20, pivot: TopLeft}]}
          - {name: Hidden, active: false, components: [Widget: {width: 500, height: 500}]}
          - {name: B, components: [Widget: {width: 40, height: 30, pivot: Center}]}
  )");
  scene.RunTicks(1);
  // Sorted by name, A and B fill the first row and C opens the second; the inactive child takes no
  // cell. B's column starts at 50 + 10 = 60, and its centre pivot adds half its size, giving (80,
  // -15). C lies below the taller of the row, at -(30 + 5) = -35.
  EXPECT_EQ(scene["UI/Grid/A"].localPosition(), glm::vec3(0, 0, 0));
  EXPECT_EQ(scene["UI/Grid/B"].localPosition(), glm::vec3(60 + 20, -15, 0));
  EXPECT_EQ(scene["UI/Grid/C"].localPosition(), glm::vec3(0, -35, 0));
  auto& table = *scene["UI/Grid"].GetComponent<UITable>();
  // Padding counts between cells but not around them: 50 + 10 + 40 = 100 wide and 30 + 5 + 20 = 55
  // high.
  EXPECT_EQ(table.size(), glm::vec2(100, 55));
  scene["UI/Grid/A"].GetComponent<Widget>()->SetSize(70, 20);
  // A request only marks the table for the next late updates, so B keeps its old 80 until the tick
  // runs and then moves to 70 + 10 + 20 = 100.
  table.RequestLayout();
  EXPECT_EQ(scene["UI/Grid/B"].localPosition().x, 80.0f) << "not before the late updates";
  scene.RunTicks(1);
  EXPECT_EQ(scene["UI/Grid/B"].localPosition().x, 100.0f);

  table.cellSize = {64, 64};  // a grid of fixed cells
  // Reposition lays out at once, without a tick. With fixed cells the children's sizes no longer
  // set the spacing: B's column starts at 64 + 10 and C's row at -(64 + 5).
  table.Reposition();
  EXPECT_EQ(scene["UI/Grid/B"].localPosition(), glm::vec3(64 + 10 + 20, -15, 0));
  EXPECT_EQ(scene["UI/Grid/C"].localPosition(), glm::vec3(0, -64 - 5, 0));
}

TEST(UiLayout, ATableAsksAgainWhenTheEventSystemHoldingItsRequestIsGone) {
  TestScene scene(R"(
    name: UI
    components: [UIRoot: {}]
    children:
      - name: Row
        components: [UITable: {padding: [10, 0]}]
        children:
          - {name: A, components: [Widget: {width: 50, height: 20, pivot: TopLeft}]}
          - {name: B, components: [Widget: {width: 40, height: 20, pivot: TopLeft}]}
  )");
  scene.RunTicks(1);
  auto& table = *scene["UI/Row"].GetComponent<UITable>();
  scene["UI/Row/A"].GetComponent<Widget>()->SetSize(70, 20);
  table.RequestLayout();
  // A table that remembered having asked, and so ignored later requests, would wait forever here.
  // The second request has to reach the new event system and move B to 70 + 10 = 80.
  UiEventSystem::Get().object().DestroyImmediate();  // the request goes with it
  scene.RunTicks(1);
  table.RequestLayout();
  scene.RunTicks(1);
  EXPECT_EQ(scene["UI/Row/B"].localPosition().x, 80.0f);

  // A table filled afresh in the tick its old rows are destroyed lays out only the new ones.
  scene["UI/Row/A"].Destroy();
  // Destroy leaves A in place until later in the tick, yet the layout must already pass over it,
  // so B moves to the start of the row.
  table.Reposition();
  EXPECT_EQ(scene["UI/Row/B"].localPosition().x, 0.0f);
}

TEST(UiLayout, AWidgetSeenFromItsOtherSideDrawsMirroredAndTurnedAsItLies) {
  SetContentFolder(GameContentFolder());
  struct Row {
    const char* turn;   // of the parent, degrees
    const char* scale;  // of the sprite
    bool mirrored;
    float angle;  // clockwise on screen
  };
  // A turn of 30 degrees is anticlockwise, hence -30 on screen. A flip in y equals a flip in x
  // plus a half turn, so it is expected as mirrored at 180.
  const Row rows[] = {
      {"[0, 0, 0]", "[1, 1, 1]", false, 0},    {"[0, 0, 30]", "[1, 1, 1]", false, -30},
      {"[0, 180, 0]", "[1, 1, 1]", true, 0},   {"[0, 0, 0]", "[1, -1, 1]", true, 180},
      {"[0, 0, 30]", "[-1, 1, 1]", true, -30},
  };
  for (const Row& row : rows) {
    TestScene scene(std::string(R"(
      name: UI
      components: [UIRoot: {}]
      children:
        - name: Turned
          rotation: )") +
                    row.turn + R"(
          children:
            - name: Icon
              scale: )" +
                    row.scale + R"(
              components: [UISprite: {atlas: hud, sprite: icon_score, width: 40, height: 20}]
    )");
    scene.RunTicks(1);
    UiDrawList list;
    UiCanvas::Build(list);
    ASSERT_EQ(list.quads.size(), 1u) << row.turn << row.scale;
    const UiQuad& quad = list.quads[0];
    // A mirrored quad is told by a negative width of its texture rectangle; the rectangle on
    // screen keeps its positive size.
    EXPECT_EQ(quad.uv.width < 0, row.mirrored) << row.turn << row.scale;
    // The remainder brings the difference into -180 to 180, so angles a full turn apart, such as
    // 180 and -180, count as equal.
    EXPECT_NEAR(std::remainder(quad.angle - row.angle, 360.0f), 0.0f, 0.01f)
        << row.turn << row.scale << ": " << quad.angle;
    EXPECT_NEAR(quad.rect.width, 40 * quad.rect.height / 20, 0.01f) << "its own shape";
  }
}

TEST(UiLayout, AScrollViewScrollsWithinItsContentAndResetsToTheStart) {
  TestScene scene(R"(
    name: UI
    components: [UIRoot: {}]
    children:
      - name: View
        components: [UIPanel: {clipping: true, clipSize: [200, 100]}, UIScrollView: {}]
        children:
          - {name: Content, position: [0, -100, 0], components: [Widget: {width: 200, height: 300}]}
  )");
  scene.RunTicks(1);
  auto& view = *scene["UI/View"].GetComponent<UIScrollView>();
  // The content is 300 high in a window of 100, which leaves 200 units to scroll. Its width equals
  // the window's 200, so there is nothing to move sideways.
  EXPECT_TRUE(view.canMoveVertically());
  EXPECT_FALSE(view.canMoveHorizontally());
  // At the start the content's top (y 50 in the panel) meets the window's top (y 50).
  EXPECT_EQ(scene["UI/View"].localPosition().y, 0.0f);
  view.Scroll(150);
  EXPECT_EQ(scene["UI/View"].localPosition().y, 150.0f);
  view.Scroll(1000);
  EXPECT_EQ(scene["UI/View"].localPosition().y, 200.0f) << "kept within the content";
  view.Scroll(-5000);
  EXPECT_EQ(scene["UI/View"].localPosition().y, 0.0f);
  view.Scroll(std::numeric_limits<float>::quiet_NaN());
  // A NaN passes through ordinary comparisons with the limits, so it must be dropped before it
  // reaches the position, which would otherwise stay NaN for later scrolls.
  EXPECT_EQ(scene["UI/View"].localPosition().y, 0.0f) << "an amount that is not a number";
  view.Scroll(100);
  view.ResetPosition();
  EXPECT_EQ(scene["UI/View"].localPosition().y, 0.0f);
  // The wheel over an item that drags its view scrolls it.
  scene["UI/View/Content"].AddComponent<UIDragScrollView>();
  // The message goes to the content, whose UIDragScrollView hands it on to the view above. An
  // amount of -2 moves the view up by 80, 40 units a step.
  scene["UI/View/Content"].Send("OnScroll", Value(-2.0f));
  EXPECT_EQ(scene["UI/View"].localPosition().y, 80.0f);
  // The window stays where it is on screen.
  const auto& panel = *scene["UI/View"].GetComponent<UIPanel>();
  // Scrolling moves the panel's own object, so the clip offset goes the opposite way by the same
  // amount, here -80 against 80.
  EXPECT_EQ(panel.clipOffset.y + scene["UI/View"].localPosition().y, 0.0f);
}

TEST(UiLayout, ASpringArrivesAndCallsBackOnceInALaterTickEvenForNoDistance) {
  TestScene scene(R"(
    name: UI
    components: [UIRoot: {}]
    children: [{name: Panel, components: [UIPanel: {}]}]
  )");
  // With the world's time stopped, a spring stepped by scaled time would never leave 0.
  scene.world().SetTimeScale(0);  // springs run on real time
  int finished = 0;
  UISpringPanel& spring = UISpringPanel::Begin(scene["UI/Panel"], {0, 300, 0});
  spring.OnFinished.Add([&] { ++finished; });
  scene.RunTicks(30);
  EXPECT_GT(scene["UI/Panel"].localPosition().y, 250.0f);
  scene.RunTicks(120);
  // Compared exactly: a spring that nears its target must end by being set on it and not stop just
  // short.
  EXPECT_EQ(scene["UI/Panel"].localPosition().y, 300.0f);
  EXPECT_EQ(finished, 1);

  // The panel is already at the target. The callback is added only after Begin returns, so a
  // spring that finished inside Begin would have nobody to tell.
  UISpringPanel::Begin(scene["UI/Panel"], {0, 300, 0}).OnFinished.Add([&] { ++finished; });
  EXPECT_EQ(finished, 1) << "never inside the call";
  scene.RunTicks(2);
  // Exactly 2 also shows that the callback of the first spring does not fire again for the second.
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace engine
