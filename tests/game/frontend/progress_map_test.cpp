/*
 * Drives a level chart through clicks, keys, a stick and submit, and checks focus, icon looks,
 * route lines and level starts. The fixture builds a chart of four waypoints inside a MenuRig,
 * whose player records and game manager the tests change and read directly. A choice runs from the
 * focused icon through the chart to the manager, waiting for the route line when a level is chosen
 * for the first time. Changes to the records reach the chart when it is reopened or when the
 * player-changed event is raised. Two tests at the end build smaller charts of their own, for
 * scrolling and for the icons' companions.
 */
#include "game/frontend/progress_map/progress_map.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/tweener.h"
#include "engine/input/key_code.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_progress_bar.h"
#include "engine/widgets/ui_spring_panel.h"
#include "engine/widgets/widget.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "game/frontend/progress_map/progress_map_path_segment.h"
#include "game/frontend/progress_map/progress_map_start_level_button.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/schemes/control_scheme.h"
#include "game/ui/widgets/ui_slider_tween.h"
#include "menu_rig.h"

namespace game {
namespace {

using State = ProgressMapIcon::State;

// A waypoint with its five looks, `x` units along the chart.
std::string Icon(const std::string& name, const std::string& levelID, int x) {
  // Returns one list entry, indented by two spaces and ending in a line break, so that several can
  // be joined directly under a "children:" line.
  return "  - name: " + name + "\n    position: [" + std::to_string(x) +
         ", 0, 0]\n    components: [ProgressMapIcon: {levelID: " + levelID +
         ", clickOnIconStartsLevel: true, lockedReasonHierarchyText: {English: [Finish the one "
         "before]}}]\n    children: [{name: Locked}, {name: Unlocked}, "
         "{name: InFocusAndUnlocked}, {name: ComingSoon}, {name: InFocusButLocked, children: "
         "[{name: Locked_Reason_Label, components: [UILabel: {}]}]}]\n";
}

// Icons given for the root's children, one level further in.
std::string Nested(const std::string& children) {
  // Starts with two spaces because the loop adds them only after a line break, which would miss
  // the first line. The relative indentation within the text is kept.
  std::string nested = "  ";
  for (char c : children) {
    nested += c;
    if (c == '\n') nested += "  ";
  }
  return nested;
}

// The chart of the four levels, and a start button that shows for the focused level.
class ProgressMapTest : public ::testing::Test {
 protected:
  // TarrowCut stands at 400, left of IceLane at 600, yet it is waypoint 3 and IceLane is 2: the
  // index does not follow the position on the chart.
  ProgressMapTest()
      : rig("name: Chart\ncomponents:\n  - ProgressMap: {pathSegmentPrefab: {template: "
            "Test/Segment}}\n  - ProgressMapStartLevelButton: {startButtonGameObject: Start}\n"
            "  - ProgressMapGamePadBootstrap: {m_LevelSelectionAxis: Horizontal}\n"
            "children:\n  - {name: Start, active: false}\n"
            "  - name: Hint\n    components: [Widget: {}, TweenAlpha: {duration: 0.2},\n"
            "                 HideWidgetWhenLevelHasBeenSelected: {progressMap: ..}]\n" +
                Icon("Tutorial", "TUTORIAL", 0) + Icon("FirstWatch", "FIRST_WATCH", 300) +
                Icon("IceLane", "ICE_LANE", 600) + Icon("TarrowCut", "TARROW_CUT", 400),
            {{"Test/Segment", R"(
                name: Segment
                components:
                  - UIProgressBar: {}
                  - UISliderTween: {tweenTime: 0.5, doneValueThreshold: 0.01,
                                    ignoreTimeScale: true}
                  - ProgressMapPathSegment: {}
              )"}}) {}

  // The rig's scene reaches the chart's root as "Menu", although its text names it Chart.
  ProgressMap& map() { return *rig.scene["Menu"].GetComponent<ProgressMap>(); }
  ProgressMapIcon& icon(const char* name) {
    return *rig.scene[std::string("Menu/") + name].GetComponent<ProgressMapIcon>();
  }
  // The key is the level a segment leads to. TUTORIAL has no entry, since no route leads to the
  // first level, so it must not be asked for.
  ProgressMapPathSegment& segment(const char* levelID) { return *map().pathSegmentDict[levelID]; }
  // Both conditions are needed: the manager must be busy, and with this level and not another.
  bool Started(const char* levelID) {
    return rig.manager().isBusy && rig.manager().currentLevelID == levelID;
  }
  // Shows the chart afresh, as opening its screen does.
  void Reopen() {
    // Switching off and on makes the chart read the records again, which the tests rely on after
    // completing a level directly in the rig.
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
  }

  MenuRig rig;
};

TEST_F(ProgressMapTest, JoinsEachLevelToTheOneBeforeOrToItsParentAndReusesSegmentsOnReopening) {
  ASSERT_EQ(map().waypoints.size(), 4u);
  EXPECT_EQ(map().pathSegmentDict.size(), 3u);
  EXPECT_EQ(segment("FIRST_WATCH").startWaypointIcon.TryGet(), &icon("Tutorial"));
  EXPECT_EQ(segment("ICE_LANE").startWaypointIcon.TryGet(), &icon("FirstWatch"));
  EXPECT_EQ(segment("TARROW_CUT").startWaypointIcon.TryGet(), &icon("Tutorial"))
      << "a side branch starts at its parent, not at the icon before it";

  // Counts the objects under the chart instead of the dictionary's entries, because a segment left
  // behind by an earlier opening would no longer be in the dictionary. Objects already being
  // destroyed are left out.
  auto segments = [&] {
    int count = 0;
    for (engine::SceneObject* child : rig.menu().children())
      if (!child->destroying() && child->GetComponent<ProgressMapPathSegment>()) ++count;
    return count;
  };
  Reopen();
  Reopen();
  rig.scene.RunTicks(1);
  // The chart was opened three times in all, so building new segments at each opening without
  // removing the old ones would give 9.
  EXPECT_EQ(segments(), 3);
}

TEST_F(ProgressMapTest, FocusesTheLastPlayedLevelAndShowsTheStartButtonOnlyWhenItIsUnlocked) {
  EXPECT_TRUE(map().isFocused);
  EXPECT_EQ(map().currentFocusWaypointIndex, 0);
  EXPECT_EQ(icon("Tutorial").displayState, State::InFocusAndUnlocked);
  EXPECT_EQ(icon("FirstWatch").displayState, State::Locked);
  // The start button is checked only after a tick, both here and below, while the focus and the
  // icons' looks are checked straight after the click.
  rig.scene.RunTicks(1);
  EXPECT_TRUE(rig.scene["Menu/Start"].activeSelf());

  // A click on a locked level focuses it; a second click on it does nothing more.
  icon("FirstWatch").OnClick();
  EXPECT_EQ(map().currentFocusWaypointIndex, 1);
  EXPECT_EQ(icon("FirstWatch").displayState, State::InFocusButLocked);
  EXPECT_EQ(icon("Tutorial").displayState, State::Unlocked);
  EXPECT_TRUE(rig.scene["Menu/FirstWatch/InFocusButLocked"].activeSelf());
  EXPECT_FALSE(rig.scene["Menu/FirstWatch/Locked"].activeSelf());
  EXPECT_EQ(rig.scene["Menu/FirstWatch/InFocusButLocked/Locked_Reason_Label"]
                .GetComponent<engine::UILabel>()
                ->text(),
            "Finish the one before");
  icon("FirstWatch").OnClick();
  EXPECT_FALSE(rig.manager().isBusy);
  EXPECT_TRUE(map().acceptingInput) << "a locked level is refused and the chart stays usable";
  rig.scene.RunTicks(1);
  EXPECT_FALSE(rig.scene["Menu/Start"].activeSelf());
}

TEST_F(ProgressMapTest, StartsThePlayedOrFirstLevelAtOnceAndOnlyOnce) {
  map().SelectLevelInFocus();
  EXPECT_TRUE(Started("TUTORIAL")) << "the catalogue's first level never waits for a line";
  EXPECT_TRUE(map().levelSelectionTriggered);

  // Clearing the flag by hand makes a second start visible: the level ID is unchanged, so only
  // isBusy turning true again would show it.
  rig.manager().isBusy = false;
  map().LevelSelected("TUTORIAL");  // a second tap
  EXPECT_FALSE(rig.manager().isBusy);
}

TEST_F(ProgressMapTest, DrawsTheRouteToALevelChosenForTheFirstTimeBeforeStartingIt) {
  rig.Complete("TUTORIAL");
  Reopen();
  ASSERT_EQ(icon("FirstWatch").displayState, State::Unlocked);
  EXPECT_EQ(segment("FIRST_WATCH").object().GetComponent<engine::UIProgressBar>()->value(), 0.0f);
  // The first click moves the focus to the level and the second one chooses it.
  icon("FirstWatch").OnClick();
  icon("FirstWatch").OnClick();
  EXPECT_FALSE(rig.manager().isBusy);
  EXPECT_TRUE(segment("FIRST_WATCH").drawing());

  // The segment's tween takes 0.5 seconds, so a limit of one second leaves room for the whole
  // line.
  EXPECT_TRUE(rig.scene.Eventually(1.0f, [&] { return Started("FIRST_WATCH"); }));
  // The bound lies well under two thirds, so it fails a start made with the line barely begun
  // without fixing the exact moment.
  EXPECT_GT(segment("FIRST_WATCH").object().GetComponent<engine::UIProgressBar>()->value(), 0.3f)
      << "where ads may follow, the start comes at two thirds of the line";
  EXPECT_EQ(rig.manager().currentLevelIndex, 1);
}

TEST_F(ProgressMapTest, ARouteWithNothingToDrawStartsItsLevelAtOnce) {
  rig.Complete("TUTORIAL");
  Reopen();
  // With the tween gone, nothing would ever report the line as drawn. A chart that still waited
  // for it would never start the level, so the start has to follow from the second click itself.
  segment("FIRST_WATCH").object().GetComponent<UISliderTween>()->Destroy();
  rig.scene.RunTicks(1);
  icon("FirstWatch").OnClick();
  icon("FirstWatch").OnClick();
  EXPECT_TRUE(Started("FIRST_WATCH"));
}

TEST_F(ProgressMapTest, AChoiceWhileAnotherLevelIsStartingLeavesTheChartUsable) {
  // The manager is not marked busy here, so it is the game state alone that has the choice
  // refused.
  rig.manager().gameState = GameManager::GameState::StartingGameState;
  map().SelectLevelInFocus();
  EXPECT_FALSE(rig.manager().isBusy);
  // The trigger must be released after a refusal. Left set, it would block the later choice just
  // as it blocks a second tap after a successful start.
  EXPECT_FALSE(map().levelSelectionTriggered);
  EXPECT_TRUE(map().acceptingInput);

  rig.manager().gameState = GameManager::GameState::MainMenu;
  map().SelectLevelInFocus();
  EXPECT_TRUE(Started("TUTORIAL"));
}

TEST_F(ProgressMapTest, ARecordReplacedShowsTheNewProgressWithoutMovingTheFocus) {
  icon("IceLane").OnClick();
  ASSERT_EQ(map().currentFocusWaypointIndex, 2);
  rig.Complete("TUTORIAL");
  // Played but not completed is enough for the route to be drawn in full.
  rig.record("FIRST_WATCH").hasBeenPlayed = true;
  // The chart stays open here, so this event is what brings the new records to it.
  PlayerManager::OnPlayerHasChanged.Raise();
  EXPECT_EQ(map().currentFocusWaypointIndex, 2);
  // Unlocked and not InFocusAndUnlocked, because the focus is still on IceLane.
  EXPECT_EQ(icon("FirstWatch").displayState, State::Unlocked);
  EXPECT_EQ(segment("FIRST_WATCH").object().GetComponent<engine::UIProgressBar>()->value(), 1.0f)
      << "the route to a played level is drawn at once";
}

TEST_F(ProgressMapTest, SubmitStartsTheFocusedLevelOncePerPressAndNotForAnotherWidget) {
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  rig.Complete("TUTORIAL");
  // A level already played has its route drawn, so submit can start it within a single tick
  // instead of waiting for the line.
  rig.record("FIRST_WATCH").hasBeenPlayed = true;
  Reopen();
  map().FocusOnWayPoint(1);

  // Another widget has the focus (the back button): submit is its own.
  engine::SceneObject& back = rig.scene.world().CreateObject("Back");
  engine::UiEventSystem::Get().SetSelected(&back);
  rig.HoldSubmit(true);
  rig.scene.RunTicks(3);
  EXPECT_FALSE(rig.manager().isBusy);

  // Still held when the focus comes back: only a new press counts.
  engine::UiEventSystem::Get().SetSelected(nullptr);
  rig.scene.RunTicks(3);
  EXPECT_FALSE(rig.manager().isBusy);
  // The release needs a tick of its own to be noticed; releasing and pressing again between two
  // ticks would look like one long hold.
  rig.HoldSubmit(false);
  rig.scene.RunTicks(1);
  rig.HoldSubmit(true);
  rig.scene.RunTicks(1);
  EXPECT_TRUE(Started("FIRST_WATCH"));
}

TEST_F(ProgressMapTest, ArrowKeysMoveTheFocusWithinTheChart) {
  rig.controls().selectedControlScheme =
      *rig.scene["ControlManager/KeyboardMouse"].GetComponent<ControlScheme>();
  // Keys act on the chart only while it is the selected object, so it is selected before any are
  // sent.
  engine::UiEventSystem::Get().SetSelected(&rig.menu());
  auto key = [&](engine::KeyCode code) { rig.menu().Send("OnKey", static_cast<int>(code)); };
  key(engine::KeyCode::LeftArrow);
  EXPECT_EQ(map().currentFocusWaypointIndex, 0) << "the first waypoint has nothing before it";
  // From waypoint 0 the five presses give 1, 2, 3, 3, 3: the focus stops at the end and does not
  // wrap round.
  for (int i = 0; i < 5; ++i) key(engine::KeyCode::RightArrow);
  EXPECT_EQ(map().currentFocusWaypointIndex, 3) << "and the last nothing after it";
}

// The keyboard scheme, with a stick of its own for the menus to read.
class ProgressMapStickTest : public ProgressMapTest {
 protected:
  // The base fixture has already opened the chart once, so after the scheme is switched it has to
  // be reopened to pick the new one up.
  ProgressMapStickTest() {
    keys.aimInputDevice = stick;
    keys.menuInputSource = MenuInputSource::Primary;
    rig.controls().selectedControlScheme = keys;
    Reopen();  // takes the hover, as it does with a scheme that is not touch-based
  }
  // The stick keeps its value after the ticks, so consecutive calls with the same x are one
  // unbroken hold, not separate presses.
  void Hold(float x, int ticks) {
    stick.inputX = x;
    rig.scene.RunTicks(ticks);
  }

  // Both references are set after the base class has built the rig and before this class's
  // constructor body, which uses them.
  ControlScheme& keys = *rig.scene["ControlManager/KeyboardMouse"].GetComponent<ControlScheme>();
  QLDualAxisInputDevice& stick =
      rig.scene.world().CreateObject("Stick").AddComponent<QLDualAxisInputDevice>();
};

TEST_F(ProgressMapStickTest, AHeldStickMovesOneWaypointAndRepeatsOnlyAfterAPause) {
  Hold(0.75f, 10);
  EXPECT_EQ(map().currentFocusWaypointIndex, 0) << "the threshold itself is not past it";
  // This chart has nothing to scroll, so the focus arrives at once: still a press moves it one
  // waypoint, not one a frame.
  Hold(0.8f, 20);
  EXPECT_EQ(map().currentFocusWaypointIndex, 1);
  // The hold now totals 30 ticks, so the repeat falls somewhere between the 20th and the 30th.
  Hold(0.8f, 10);
  EXPECT_EQ(map().currentFocusWaypointIndex, 2) << "held past the menus' pause, it repeats";
  Hold(0.8f, 30);
  EXPECT_EQ(map().currentFocusWaypointIndex, 3) << "and stays on the last";
  // A single tick is enough, so reversing the stick does not wait for the repeat pause.
  Hold(-0.8f, 1);
  EXPECT_EQ(map().currentFocusWaypointIndex, 2) << "the other way is a new press";
}

TEST_F(ProgressMapStickTest, ATouchSchemeLeavesStickKeysAndSubmitAlone) {
  // The flag is set after the chart was opened, so it has to be honoured while the chart is
  // running and not just on opening.
  keys.isTouchBased = true;
  engine::UiEventSystem::Get().SetSelected(&rig.menu());
  Hold(1, 5);
  rig.menu().Send("OnKey", static_cast<int>(engine::KeyCode::RightArrow));
  rig.HoldSubmit(true);
  rig.scene.RunTicks(3);
  EXPECT_EQ(map().currentFocusWaypointIndex, 0);
  EXPECT_FALSE(rig.manager().isBusy);
}

TEST_F(ProgressMapStickTest, OnceALevelIsChosenTheStickRestsAndTheHintTweensOutOnce) {
  engine::Tweener& hint = *rig.scene["Menu/Hint"].GetComponent<engine::Tweener>();
  EXPECT_EQ(hint.direction(), engine::TweenDirection::Forward);
  map().SelectLevelInFocus();
  ASSERT_TRUE(Started("TUTORIAL"));
  Hold(1, 2);
  EXPECT_EQ(map().currentFocusWaypointIndex, 0);
  EXPECT_EQ(hint.direction(), engine::TweenDirection::Reverse);
  // The hint is sent forward by hand after it was hidden. If hiding ran again on later ticks, the
  // direction would turn back to Reverse.
  hint.PlayForward();
  rig.scene.RunTicks(2);
  EXPECT_EQ(hint.direction(), engine::TweenDirection::Forward) << "hidden once, not every frame";
}

TEST(ProgressMapFocus, EachFocusWaitsForItsScrollAndLeavesOneHandlerOnTheSpring) {
  // The chart sits inside a clipping panel here so that focusing has something to scroll, unlike
  // the fixture's chart. It is one level deeper, which is why its icons go through Nested.
  MenuRig rig(
      "name: View\ncomponents: [UIPanel: {clipping: true}]\nchildren:\n  - name: Chart\n"
      "    components: [ProgressMap: {}, UICenterOnChildManual: {}]\n    children:\n" +
      Nested(Icon("Tutorial", "TUTORIAL", 0) + Icon("FirstWatch", "FIRST_WATCH", 300)));
  ProgressMap& map = *rig.scene["Menu/Chart"].GetComponent<ProgressMap>();
  // The targets alternate so that every step has a distance to scroll.
  for (int waypoint : {1, 0, 1}) {
    map.FocusOnWayPoint(waypoint);
    EXPECT_FALSE(map.isFocused) << "until the scroll ends";
    ASSERT_TRUE(rig.scene.Eventually(3.0f, [&] { return map.isFocused; })) << waypoint;
  }
  // The spring is looked up after the scrolling, on the panel and not on the chart.
  auto* spring = rig.scene["Menu"].GetComponent<engine::UISpringPanel>();
  ASSERT_NE(spring, nullptr);
  // Three focuses ran, so a handler added each time and never removed would make this 3.
  EXPECT_EQ(spring->OnFinished.count(), 1u);
}

TEST(ProgressMapIconCompanions, TheMarkerFadesOnceChosenAndComingSoonShowsAfterTheLevelBefore) {
  MenuRig rig(R"(
    name: Chart
    components: [ProgressMap: {}]
    children:
      - name: Tutorial
        components: [ProgressMapIcon: {levelID: TUTORIAL}]
        children:
          - {name: InFocusAndUnlocked}
          - {name: Marker, components: [Widget: {}, ProgressMapIconSelectedMarker: {tweenDuration: 6}]}
      - name: Soon
        components: [ProgressMapComingSoonIcon: {previousProgressMapIcon: ../Tutorial}]
        children: [{name: Widgets}]
  )");
  auto alpha = [&] {
    return rig.scene["Menu/Tutorial/Marker"].GetComponent<engine::Widget>()->alpha();
  };
  rig.scene.RunTicks(2);
  EXPECT_EQ(alpha(), 1.0f);
  EXPECT_FALSE(rig.scene["Menu/Soon/Widgets"].activeSelf());

  // One click is enough, because the first level already has the focus when the chart opens.
  rig.scene["Menu/Tutorial"].Send("OnClick");  // the focused, unlocked level is chosen
  EXPECT_TRUE(rig.scene["Menu/Tutorial"].GetComponent<ProgressMapIcon>()->LevelHasBeenSelected());
  EXPECT_TRUE(rig.scene.Eventually(2.0f, [&] { return alpha() == 0.0f; }));

  rig.Complete("TUTORIAL");
  // The chart is neither reopened nor told of a new player: the icon notices the completed level
  // on an ordinary tick.
  rig.scene.RunTicks(1);
  EXPECT_TRUE(rig.scene["Menu/Soon/Widgets"].activeSelf());
}

}  // namespace
}  // namespace game
