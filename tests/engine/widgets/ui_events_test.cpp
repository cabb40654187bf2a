#include <gtest/gtest.h>

#include <string>

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_key_navigation.h"
#include "engine/widgets/ui_scroll_indicator.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/widget.h"
#include "ui_test_devices.h"

namespace engine {

REGISTER_COMPONENT(ClickCounter, Component);

namespace {

// Two buttons one above the other, a third to the right, and a counter for their click lists.
constexpr const char* kMenu = R"(
- name: Log
  components: [ClickCounter: {}]
- name: UI
  components: [UIRoot: {}]
  children:
    - name: Play
      position: [0, 100, 0]
      components:
        - Widget: {width: 200, height: 60}
        - UiCollider: {}
        - UIButton: {onClick: [{target: /Log, operation: Count}]}
        - UIKeyNavigation: {startsSelected: true}
    - name: Options
      position: [0, 0, 0]
      components:
        - Widget: {width: 200, height: 60}
        - UiCollider: {}
        - UIButton: {}
        - UIKeyNavigation: {}
    - name: Credits
      position: [300, 20, 0]
      components:
        - Widget: {width: 200, height: 60}
        - UiCollider: {}
        - UIButton: {}
        - UIKeyNavigation: {}
)";

int Clicks(TestScene& scene) { return scene["Log"].GetComponent<ClickCounter>()->clicks; }

TEST(UiEvents, AClickOnAButtonRunsItsClickListAndAMissDoesNot) {
  TestScene scene(kMenu);
  TestDevices devices(scene);
  devices.Click({10, 95});
  EXPECT_EQ(Clicks(scene), 1);
  devices.Click({10, 140});  // above it
  EXPECT_EQ(Clicks(scene), 1);
  EXPECT_EQ(UiEventSystem::Get().scheme(), UiScheme::Mouse);
}

TEST(UiEvents, WhileALayerOverTheUiHasThePointerNoWidgetHearsTheMouse) {
  TestScene scene(kMenu);
  TestDevices devices(scene);
  bool overlayHasIt = true;
  UiEventSystem::SetPointerTakenElsewhere([&] { return overlayHasIt; });
  devices.Click({0, 100});
  EXPECT_EQ(scene["Log"].GetComponent<ClickCounter>()->clicks, 0);
  overlayHasIt = false;
  devices.Click({0, 100});
  EXPECT_EQ(scene["Log"].GetComponent<ClickCounter>()->clicks, 1);

  // The layer claims the pointer while a press on a button is held (an overlay spanning the
  // picture marks itself busy under any held button): the release is still the button's.
  devices.MoveTo({0, 100});
  scene.RunTicks(1);
  devices.Mouse(true);
  scene.RunTicks(1);
  overlayHasIt = true;
  scene.RunTicks(3);
  devices.Mouse(false);
  scene.RunTicks(1);
  EXPECT_EQ(scene["Log"].GetComponent<ClickCounter>()->clicks, 2);
  EXPECT_EQ(UiEventSystem::Get().pressed(), nullptr) << "the press is over";
  // Pressed while the layer has it, nothing is the widgets'.
  devices.Click({0, 100});
  EXPECT_EQ(scene["Log"].GetComponent<ClickCounter>()->clicks, 2);
  UiEventSystem::SetPointerTakenElsewhere(nullptr);
}

TEST(UiEvents, TheReleaseGoesToWhatGotThePressAndOnlyAReleaseOnItClicks) {
  TestScene scene(kMenu);
  TestDevices devices(scene);
  auto& play = *scene["UI/Play"].GetComponent<UIButton>();
  devices.MoveTo({0, 100});
  scene.RunTicks(1);
  EXPECT_EQ(play.state(), ButtonState::Hover);
  devices.Mouse(true);
  scene.RunTicks(1);
  EXPECT_EQ(play.state(), ButtonState::Pressed);
  devices.MoveTo({0, -200});
  scene.RunTicks(1);
  devices.Mouse(false);
  scene.RunTicks(1);
  // No longer pressed; it keeps the key focus it took with the press, and shows it.
  EXPECT_EQ(play.state(), ButtonState::Hover);
  EXPECT_EQ(UiEventSystem::Get().selected(), &scene["UI/Play"]);
  EXPECT_EQ(Clicks(scene), 0) << "released elsewhere after a drag";
}

TEST(UiEvents, AWidgetAtAlphaZeroOrDisabledTakesNoClickAndWhatIsBelowDoes) {
  TestScene scene(R"(
    - {name: Log, components: [ClickCounter: {}]}
    - name: UI
      components: [UIRoot: {}]
      children:
        - name: Below
          components:
            - Widget: {width: 400, height: 400}
            - UiCollider: {}
            - UIButton: {onClick: [{target: /Log, operation: Count}]}
        - name: Group
          components: [Widget: {width: 10, height: 10, depth: 1}]
          children:
            - name: Over
              components:
                - Widget: {width: 200, height: 200, depth: 1}
                - UiCollider: {}
                - UIButton: {}
  )");
  TestDevices devices(scene);
  EXPECT_EQ(UiEventSystem::Get().Pick({640, 360}), &scene["UI/Group/Over"]);
  scene["UI/Group"].GetComponent<Widget>()->SetAlpha(0);  // multiplies into its child
  EXPECT_EQ(scene["UI/Group/Over"].GetComponent<Widget>()->finalAlpha(), 0.0f);
  devices.Click({0, 0});
  EXPECT_EQ(Clicks(scene), 1);
  scene["UI/Group"].GetComponent<Widget>()->SetAlpha(1);
  scene["UI/Below"].GetComponent<UIButton>()->SetIsEnabled(false);
  scene["UI/Group"].SetActive(false);
  devices.Click({0, 0});
  EXPECT_EQ(Clicks(scene), 1) << "a disabled button takes no click";
}

TEST(UiEvents, AModalPanelBlocksEverythingBelowIt) {
  TestScene scene(R"(
    - {name: Log, components: [ClickCounter: {}]}
    - name: UI
      components: [UIRoot: {}]
      children:
        - name: Menu
          components: [UIPanel: {depth: 0}]
          children:
            - name: Play
              components:
                - Widget: {width: 200, height: 60, depth: 50}
                - UiCollider: {}
                - UIButton: {onClick: [{target: /Log, operation: Count}]}
        - name: Dialog
          components: [UIPanel: {depth: 10}]
          children:
            - name: Blocker
              components: [Widget: {width: 4000, height: 4000}, UiCollider: {}]
  )");
  TestDevices devices(scene);
  devices.Click({0, 0});
  EXPECT_EQ(Clicks(scene), 0);
  scene["UI/Dialog"].SetActive(false);
  devices.Click({0, 0});
  EXPECT_EQ(Clicks(scene), 1);
}

TEST(UiEvents, PressesThatHitNothingGoToTheFallThroughObject) {
  TestScene scene(kMenu);
  TestDevices devices(scene);
  UiEventSystem::Get().SetFallThrough(&scene["Log"]);
  devices.Click({-500, -300});
  EXPECT_EQ(scene["Log"].GetComponent<ClickCounter>()->presses, 1);
  EXPECT_EQ(UiEventSystem::Get().hovered(), &scene["Log"]);
}

TEST(UiEvents, KeysMoveToTheNearestInTheirDirectionAndFollowExplicitLinks) {
  TestScene scene(kMenu);
  TestDevices devices(scene);
  scene.RunTicks(1);
  UiEventSystem& events = UiEventSystem::Get();
  EXPECT_EQ(events.selected(), &scene["UI/Play"]) << "starts selected";
  devices.Tap(SDLK_DOWN);
  EXPECT_EQ(events.selected(), &scene["UI/Options"]);
  EXPECT_EQ(events.scheme(), UiScheme::Controller);
  EXPECT_EQ(scene["UI/Options"].GetComponent<UIButton>()->state(), ButtonState::Hover)
      << "the focus shows";
  devices.Tap(SDLK_RIGHT);
  EXPECT_EQ(events.selected(), &scene["UI/Credits"]);
  devices.Tap(SDLK_LEFT);
  EXPECT_EQ(events.selected(), &scene["UI/Options"]) << "nearest, not the farther Play";

  scene["UI/Options"].GetComponent<UIKeyNavigation>()->onDown = Ref<SceneObject>(&scene["UI/Play"]);
  devices.Tap(SDLK_DOWN);
  EXPECT_EQ(events.selected(), &scene["UI/Play"]);
  scene["UI/Options"].SetActive(false);
  devices.Tap(SDLK_DOWN);
  EXPECT_NE(events.selected(), &scene["UI/Options"]) << "an inactive target is skipped";
}

TEST(UiEvents, SubmitClicksTheSelectedOnceForEachNewPress) {
  TestScene scene(kMenu);
  TestDevices devices(scene);
  scene.RunTicks(1);
  devices.Key(SDLK_RETURN, true);
  scene.RunTicks(1);
  EXPECT_EQ(Clicks(scene), 1) << "on key down, before the tick's updates";
  scene.RunTicks(30);
  EXPECT_EQ(Clicks(scene), 1) << "held";
  devices.Key(SDLK_RETURN, false);
  scene.RunTicks(1);
  devices.Tap(SDLK_RETURN);
  EXPECT_EQ(Clicks(scene), 2);
}

TEST(UiEvents, SubmitLeavesAStartSelectedButtonAloneUntilItIsSeen) {
  TestScene scene(kMenu);
  TestDevices devices(scene);
  Widget& play = *scene["UI/Play"].GetComponent<Widget>();
  play.SetAlpha(0);  // a result button that fades in late
  scene.RunTicks(1);
  devices.Tap(SDLK_RETURN);
  EXPECT_EQ(UiEventSystem::Get().selected(), &scene["UI/Play"]) << "it keeps the selection";
  EXPECT_EQ(Clicks(scene), 0) << "but a hidden button takes no click";
  play.SetAlpha(0.2f);
  devices.Tap(SDLK_RETURN);
  EXPECT_EQ(Clicks(scene), 1);
}

TEST(UiEvents, TheFocusNeverRestsOnSomethingHiddenOrDisabled) {
  TestScene scene(kMenu);
  TestDevices devices(scene);
  scene.RunTicks(1);
  UiEventSystem& events = UiEventSystem::Get();
  devices.Tap(SDLK_DOWN);
  ASSERT_EQ(events.selected(), &scene["UI/Options"]);
  scene["UI/Options"].GetComponent<UIButton>()->SetIsEnabled(false);
  scene.RunTicks(1);
  devices.Tap(SDLK_UP);
  EXPECT_NE(events.selected(), nullptr);
  EXPECT_NE(events.selected(), &scene["UI/Options"]);

  scene["UI/Play"].SetActive(false);  // deactivation clears the selection at once
  EXPECT_NE(events.selected(), &scene["UI/Play"]);
}

TEST(UiEvents, EventsReachEveryComponentOfTheObjectByName) {
  TestScene scene(kMenu);
  TestDevices devices(scene);
  scene["UI/Play"].AddComponent<ClickCounter>();
  devices.Click({0, 100});
  EXPECT_EQ(scene["UI/Play"].GetComponent<ClickCounter>()->presses, 1);
  scene["UI/Play"].Send("OnClick");  // game code sends the same names
  EXPECT_EQ(Clicks(scene), 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(UiEvents, ATapClicksAndMakesTouchTheScheme) {
  TestScene scene(kMenu);
  TestDevices devices(scene);
  devices.Finger({0, 100}, true);
  scene.RunTicks(1);
  devices.Finger({0, 100}, false);
  scene.RunTicks(2);
  EXPECT_EQ(Clicks(scene), 1);
  EXPECT_EQ(UiEventSystem::Get().scheme(), UiScheme::Touch);
}

TEST(UiEvents, AHeldDirectionRepeatsInRealTime) {
  TestScene scene(R"(
    name: UI
    components: [UIRoot: {}]
    children:
      - {name: A, position: [0, 300, 0], components: [Widget: {}, UiCollider: {}, UIKeyNavigation: {startsSelected: true}]}
      - {name: B, position: [0, 100, 0], components: [Widget: {}, UiCollider: {}, UIKeyNavigation: {}]}
      - {name: C, position: [0, -100, 0], components: [Widget: {}, UiCollider: {}, UIKeyNavigation: {}]}
      - {name: D, position: [0, -300, 0], components: [Widget: {}, UiCollider: {}, UIKeyNavigation: {}]}
  )");
  TestDevices devices(scene);
  scene.RunTicks(1);
  scene.world().SetTimeScale(0);  // menus navigate while the game is paused
  devices.Key(SDLK_DOWN, true);
  scene.RunTicks(1);
  EXPECT_EQ(UiEventSystem::Get().selected(), &scene["UI/B"]);
  scene.RunTicks(20);  // a third of a second: not yet
  EXPECT_EQ(UiEventSystem::Get().selected(), &scene["UI/B"]);
  scene.RunTicks(20);
  EXPECT_EQ(UiEventSystem::Get().selected(), &scene["UI/D"]) << "repeats after a short wait";
}

// A key that steered the helicopter is still down when the result screen comes up with its
// first button chosen: the screen's focus stays put until the key is let go, and a fresh press
// of it then moves the focus as ever.
TEST(UiEvents, ADirectionHeldFromBeforeANewScreenMovesNothingUntilLetGo) {
  TestScene scene(R"(
    name: UI
    components: [UIRoot: {}]
    children:
      - {name: Hud, components: [Widget: {}]}
      - name: Result
        active: false
        children:
          - {name: Retry, position: [-200, 0, 0], components: [Widget: {}, UiCollider: {}, UIKeyNavigation: {startsSelected: true}]}
          - {name: Leave, position: [200, 0, 0], components: [Widget: {}, UiCollider: {}, UIKeyNavigation: {}]}
  )");
  TestDevices devices(scene);
  scene.RunTicks(1);
  UiEventSystem& events = UiEventSystem::Get();
  devices.Key(SDLK_RIGHT, true);
  scene.RunTicks(60);  // flying, the key held
  scene["UI/Result"].SetActive(true);
  ASSERT_EQ(events.selected(), &scene["UI/Result/Retry"]);
  scene.RunTicks(120);
  EXPECT_EQ(events.selected(), &scene["UI/Result/Retry"]) << "held since the flight";
  devices.Key(SDLK_RIGHT, false);
  scene.RunTicks(1);
  devices.Tap(SDLK_RIGHT);
  EXPECT_EQ(events.selected(), &scene["UI/Result/Leave"]) << "a new press moves it";
}

// The focus is to be seen whatever was used last: the pointer takes it onto what it is over,
// leaves it there when it moves off into empty space, and keys go on from it.
TEST(UiEvents, TheFocusFollowsThePointerAndStaysInSightWhenThePointerMovesAway) {
  TestScene scene(kMenu);
  TestDevices devices(scene);
  auto look = [&](const char* name) {
    return scene[std::string("UI/") + name].GetComponent<UIButton>()->state();
  };
  scene.RunTicks(1);
  EXPECT_EQ(look("Play"), ButtonState::Hover) << "the first focus shows before anything moved";
  devices.MoveTo({-500, 300});  // the pointer comes into the window over nothing
  scene.RunTicks(1);
  EXPECT_EQ(look("Play"), ButtonState::Hover);
  devices.MoveTo({0, 0});
  scene.RunTicks(1);
  EXPECT_EQ(UiEventSystem::Get().selected(), &scene["UI/Options"]);
  EXPECT_EQ(look("Options"), ButtonState::Hover);
  EXPECT_EQ(look("Play"), ButtonState::Normal) << "one focus at a time";
  devices.MoveTo({-500, -300});  // nothing there
  scene.RunTicks(1);
  EXPECT_EQ(UiEventSystem::Get().scheme(), UiScheme::Mouse);
  EXPECT_EQ(look("Options"), ButtonState::Hover) << "the focus went out of sight with the pointer";
  devices.Tap(SDLK_UP);
  EXPECT_EQ(UiEventSystem::Get().selected(), &scene["UI/Play"]) << "keys go on from the focus";
}

// A list longer than its window: the wheel, a drag and the keys each reach its last entry, and
// the entry the keys put the focus on is brought into the window.
constexpr const char* kList = R"(
- name: UI
  components: [UIRoot: {}]
  children:
    - name: Window
      components:
        - UIPanel: {clipping: true, clipSize: [400, 200]}
        - UIScrollView: {movement: Vertical, wheelStep: 40}
        - UiCollider: {followWidget: false, size: [400, 200]}
      children: [ROWS]
)";

std::string ListOf(int rows) {
  std::string yaml;
  for (int i = 0; i < rows; ++i)
    yaml += std::string(i ? ", " : "") + "{name: Row" + std::to_string(i) + ", position: [0, " +
            std::to_string(70 - 60 * i) +
            ", 0], components: [Widget: {width: 380, height: 50}, UiCollider: {}, "
            "UIDragScrollView: {}, UIKeyNavigation: {" +
            (i == 0 ? "startsSelected: true" : "") + "}]}";
  std::string list = kList;
  list.replace(list.find("ROWS"), 4, yaml);
  return list;
}

// Whether the row lies wholly inside the window, as drawn.
bool InSight(TestScene& scene, int row) {
  SceneObject& window = scene["UI/Window"];
  const Rect view = window.GetComponent<UIScrollView>()->window();
  const glm::vec3 at =
      window.InverseTransformPoint(scene["UI/Window/Row" + std::to_string(row)].position());
  return at.y + 25 <= view.yMax() + 0.5f && at.y - 25 >= view.yMin() - 0.5f;
}

TEST(UiEvents, AScrollViewReachesItsLastEntryByWheelDragAndKeys) {
  constexpr int kRows = 10;
  {
    TestScene scene(ListOf(kRows));
    TestDevices devices(scene);
    devices.MoveTo({0, 0});
    scene.RunTicks(1);
    for (int i = 0; i < 20; ++i) {
      devices.Wheel(-1);
      scene.RunTicks(1);
    }
    EXPECT_TRUE(InSight(scene, kRows - 1)) << "the wheel";
    EXPECT_FALSE(InSight(scene, 0));
  }
  {
    TestScene scene(ListOf(kRows));
    TestDevices devices(scene);
    devices.MoveTo({0, -50});
    scene.RunTicks(1);
    devices.Mouse(true);
    scene.RunTicks(1);
    for (int y = -50; y <= 600; y += 40) {
      devices.MoveTo({0, static_cast<float>(y)});
      scene.RunTicks(1);
    }
    devices.Mouse(false);
    scene.RunTicks(1);
    EXPECT_TRUE(InSight(scene, kRows - 1)) << "a drag";
  }
  {
    TestScene scene(ListOf(kRows));
    TestDevices devices(scene);
    scene.RunTicks(1);
    for (int i = 1; i < kRows; ++i) {
      devices.Tap(SDLK_DOWN);
      ASSERT_EQ(UiEventSystem::Get().selected(), &scene["UI/Window/Row" + std::to_string(i)]);
      EXPECT_TRUE(InSight(scene, i)) << "row " << i << " took the focus out of sight";
    }
    for (int i = kRows - 2; i >= 0; --i) devices.Tap(SDLK_UP);
    EXPECT_TRUE(InSight(scene, 0)) << "back up to the first";
  }
}

// The thumb beside a list: hidden while every row is in sight; with rows 60 apart, a window 200
// high over 7 rows (410 high) shows about half, so the thumb is half the track, at its top, and at
// its foot once the last row is in sight.
TEST(UiEvents, AScrollIndicatorShowsTheShareInSightAndWhereItLies) {
  for (int rows : {3, 7}) {
    std::string yaml = ListOf(rows);
    yaml += R"(
    - name: Thumb
      components:
        - Widget: {width: 10, height: 10}
        - UIScrollIndicator: {scrollView: ../Window, trackLength: 200, shortest: 20}
)";
    TestScene scene(yaml);
    TestDevices devices(scene);
    scene.RunTicks(1);
    const Widget& thumb = *scene["UI/Thumb"].GetComponent<Widget>();
    if (rows == 3) {
      EXPECT_EQ(thumb.alpha(), 0.0f) << "everything is in sight";
      continue;
    }
    EXPECT_EQ(thumb.alpha(), 1.0f);
    EXPECT_NEAR(thumb.height, 200 * 200 / 410, 1);
    EXPECT_NEAR(scene["UI/Thumb"].localPosition().y, 100 - thumb.height / 2.0f, 1) << "at the top";
    devices.MoveTo({0, 0});
    scene.RunTicks(1);
    for (int i = 0; i < 20; ++i) {
      devices.Wheel(-1);
      scene.RunTicks(1);
    }
    EXPECT_NEAR(scene["UI/Thumb"].localPosition().y, -100 + thumb.height / 2.0f, 1)
        << "at the foot";
  }
}

// The pointer moves the key focus onto the entries of a scroll view, but not the list: in a
// window 200 high over rows 60 apart, the fourth row shows only its top 15 units.
TEST(UiEvents, PointingAtARowHalfOutOfTheWindowLeavesTheListWhereItIs) {
  TestScene scene(ListOf(10));
  TestDevices devices(scene);
  SceneObject& window = scene["UI/Window"];
  devices.MoveTo({0, -50});  // onto the third row, wholly in the window
  scene.RunTicks(1);
  const glm::vec3 before = window.position();
  devices.MoveTo({0, -95});
  scene.RunTicks(1);
  EXPECT_EQ(UiEventSystem::Get().hovered(), &scene["UI/Window/Row3"]);
  EXPECT_EQ(window.position(), before) << "the list scrolled under a pointer that only moved";
}

}  // namespace
}  // namespace engine
