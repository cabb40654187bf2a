/*
 * Drives a ScreenManager built from a small scene text through screen changes, fades and refusals,
 * and checks which screen objects end up active. Most tests ask for a change or a fade, run the
 * scene for a set time or until a condition holds, and then read the manager's public flags beside
 * the fade's own state. The two have to agree, since a flag left set would leave later requests
 * waiting for a cover that is not there. The last two tests need no running manager: they check
 * the list of setup mistakes and the size of a render target.
 */
#include "game/ui/screen_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/services/dependency_locator.h"
#include "game/ui/screens/change_screen.h"
#include "game/ui/screens/fade_widget_panel_transition.h"
#include "game/ui/screens/screen_manager_adaptor.h"
#include "game/ui/screens/screen_object.h"
#include "recording_analytics.h"

namespace game {
namespace {

using engine::SceneObject;
using Screen = ScreenManager::ScreenTypes;

// The manager shows its default screen (Title) at once, as no level scene is loaded.
constexpr const char* kScreens = R"(
  name: ScreenManager
  components:
    - ScreenManager: {screenChangeTransition: ChangeFade, requiredScreens: [Title, Settings]}
  children:
    - name: ChangeFade
      components: [UIPanel: {}, FadeWidgetPanelTransition: {}]
      children: [{name: Cover, components: [UISprite: {}]}]
    - name: Title
      components: [ScreenObject: {screenType: Title, GUIPanelGameObjects: [Panel]}]
      children: [{name: Panel, components: [UIPanel: {}]}]
    - name: Settings
      components: [ScreenObject: {screenType: Settings}]
    - name: HighScore
      active: false
      components: [ScreenObject: {screenType: HighScore}]
    - name: Back
      components: [ScreenManagerAdaptor: {newScreen: HighScore, showTransition: false}]
)";

class ScreenManagerTest : public ::testing::Test {
 protected:
  // The scene member is built before this body runs. The 0.6 s outlasts the cool-down after a
  // change, so each test body starts with a manager that accepts a request.
  ScreenManagerTest() { scene.RunSeconds(0.6f); }

  ScreenManager& screens() { return *scene["ScreenManager"].GetComponent<ScreenManager>(); }
  FadeWidgetPanelTransition& fade() {
    return *scene["ScreenManager/ChangeFade"].GetComponent<FadeWidgetPanelTransition>();
  }
  // Takes the name of a direct child of ScreenManager that carries a ScreenObject. Being active is
  // not enough: a screen counts as shown once it has also reported itself ready.
  bool Shown(const char* name) {
    std::string path = std::string("ScreenManager/") + name;
    return scene[path].activeSelf() && scene[path].GetComponent<ScreenObject>()->readyToDisplay;
  }
  bool Idle() { return screens().ScreenChangeAllowed(); }

  engine::TestScene scene{kScreens};
};

// Settings is active in the scene text, so the manager itself has to switch it off; HighScore
// starts inactive and must merely stay so.
TEST_F(ScreenManagerTest, ShowsTheDefaultScreenAloneWithItsPanels) {
  EXPECT_EQ(screens().currentScreenType, Screen::Title);
  EXPECT_TRUE(Shown("Title"));
  EXPECT_TRUE(scene["ScreenManager/Title/Panel"].activeSelf());
  EXPECT_FALSE(scene["ScreenManager/Settings"].activeSelf());
  EXPECT_FALSE(scene["ScreenManager/HighScore"].activeSelf());
  EXPECT_TRUE(Idle());
}

// The current and previous types change inside the accepted call, before a tick has run, while the
// objects are swapped within the next three ticks. The refused call must leave both types alone.
TEST_F(ScreenManagerTest, ASecondRequestInTheSameFrameIsRefused) {
  EXPECT_TRUE(screens().ChangeScreen(Screen::Settings, false));
  EXPECT_FALSE(screens().ChangeScreen(Screen::HighScore, false));
  EXPECT_EQ(screens().currentScreenType, Screen::Settings);
  EXPECT_EQ(screens().previousScreenType, Screen::Title);
  scene.RunTicks(3);
  EXPECT_TRUE(Shown("Settings"));
  EXPECT_FALSE(scene["ScreenManager/Title"].activeSelf());
  EXPECT_FALSE(scene["ScreenManager/Title/Panel"].activeSelf());
}

// With the time scale at 0 a cool-down counted in scaled time would never end. Ticks are 1/60 s,
// so the second request comes at 18 / 60 = 0.3 s and is refused, and the third at 36 / 60 = 0.6 s
// and is accepted.
TEST_F(ScreenManagerTest, TheCooldownRunsOnRealTimeAlsoWhenPaused) {
  engine::Time::SetTimeScale(0);
  ASSERT_TRUE(screens().ChangeScreen(Screen::Settings, false));
  scene.RunTicks(18);  // 0.3 s
  EXPECT_FALSE(screens().ChangeScreen(Screen::HighScore, false));
  scene.RunTicks(18);  // 0.6 s
  EXPECT_TRUE(screens().ChangeScreen(Screen::HighScore, false));
  EXPECT_TRUE(scene.Eventually(0.2f, [&] { return Shown("HighScore"); }));
}

// The answer is true although nothing starts, so true means that the asked type is the current
// one, not that a change began. The transition asked for must not run either.
TEST_F(ScreenManagerTest, AskingForTheShownTypeDoesNothing) {
  EXPECT_TRUE(screens().ChangeScreen(Screen::Title, true));
  EXPECT_TRUE(Idle());
  EXPECT_FALSE(fade().TransitionIsVisible());
}

TEST_F(ScreenManagerTest, AnUnknownTypeIsRefusedWithAnError) {
  engine::ExpectErrorLog("ScreenManager.ChangeScreen: The screen is not setupCredits");
  EXPECT_FALSE(screens().ChangeScreen(Screen::Credits, true));
  EXPECT_EQ(screens().currentScreenType, Screen::Title);
  EXPECT_TRUE(Idle());
}

// The fade takes about 0.5 s: at 0.4 s the old screen must still be there, and by 0.6 s the new
// one has replaced it.
TEST_F(ScreenManagerTest, AChangeWithATransitionSwapsUnderFullCoverAndThenClears) {
  ASSERT_TRUE(screens().ChangeScreen(Screen::Settings, true));
  EXPECT_TRUE(screens().screenChangeTransitionInProgress);
  scene.RunSeconds(0.4f);
  EXPECT_TRUE(scene["ScreenManager/Title"].activeSelf()) << "swapped before full cover";

  EXPECT_TRUE(scene.Eventually(0.2f, [&] { return Shown("Settings"); }));
  EXPECT_FALSE(scene["ScreenManager/Title"].activeSelf());
  // The new screen is ready but the cover still has to go out, and the change counts as in
  // progress until it has.
  EXPECT_TRUE(screens().screenChangeInProgress);

  EXPECT_TRUE(scene.Eventually(0.7f, [&] { return !screens().screenChangeInProgress; }));
  EXPECT_FALSE(fade().TransitionIsVisible());
  EXPECT_FALSE(screens().showingScreenChangeTransition);
}

// The weights 1, 10 and 100 tell the callbacks apart: 11 means that the first two ran once each,
// while 21 would mean that the second ran twice.
TEST_F(ScreenManagerTest, ShowingTheFadeWhileItIsUpStillCallsBack) {
  int calls = 0;
  screens().ShowTransition(0.5f, [&] { ++calls; });
  scene.RunSeconds(0.2f);
  screens().ShowTransition(0.5f, [&] { calls += 10; });
  EXPECT_TRUE(scene.Eventually(0.5f, [&] { return calls == 11; }));
  // The cover is already up, so the callback comes within two ticks instead of after another 0.5
  // s.
  screens().ShowTransition(0.5f, [&] { calls += 100; });
  scene.RunTicks(2);
  EXPECT_EQ(calls, 111);
}

// The hide comes 0.2 s into a 0.5 s fade. It must be remembered rather than dropped, or the cover
// would stay up for good, as nobody asks again.
TEST_F(ScreenManagerTest, HidingDuringAFadeIsCarriedOutWhenItEnds) {
  screens().ShowTransition(0.5f, [] {});
  scene.RunSeconds(0.2f);
  screens().HideTransition();
  EXPECT_TRUE(scene.Eventually(1.0f, [&] { return !fade().TransitionIsVisible(); }));
  EXPECT_FALSE(screens().showingScreenChangeTransition);
  EXPECT_FALSE(screens().screenChangeTransitionInProgress);
}

TEST_F(ScreenManagerTest, HidingWhileTheFadeGoesOutWaitsForItAndDoesNotCoverAgain) {
  screens().ShowTransition(0.5f, [] {});
  ASSERT_TRUE(scene.Eventually(0.6f, [&] { return !fade().InProgress(); }));
  screens().HideTransition(0.5f, [] {});
  scene.RunSeconds(0.2f);
  bool hidden = false;
  screens().HideTransition(0.5f, [&] { hidden = true; });
  // The fade going out ends 0.3 s later; a second fade-out would take another 0.5 s.
  ASSERT_TRUE(scene.Eventually(0.4f, [&] { return hidden; }));
  EXPECT_FALSE(fade().TransitionIsVisible());
  // Longer than one whole fade of 0.5 s, so a cover raised again by the second hide would be seen
  // here.
  scene.RunSeconds(0.6f);
  EXPECT_FALSE(fade().TransitionIsVisible()) << "the cover came back";
  EXPECT_FALSE(screens().screenChangeTransitionInProgress);
}

// The screen is changed from inside the fade's callback, under full cover. No HideTransition
// follows, so the manager has to take the cover down itself when the change is done.
TEST_F(ScreenManagerTest, AChangeWithoutTransitionHidesAManualFade) {
  bool covered = false;
  screens().ShowTransition(0.5f, [&] {
    covered = true;
    screens().ChangeScreen(Screen::Settings, false);
  });
  EXPECT_TRUE(scene.Eventually(0.6f, [&] { return covered; }));
  EXPECT_TRUE(scene.Eventually(0.7f, [&] { return Idle() && Shown("Settings"); }));
  EXPECT_FALSE(fade().TransitionIsVisible());
}

// The first click falls into the cool-down, and a refusal must not use up the button. The second
// is accepted and does use it up.
TEST_F(ScreenManagerTest, ARefusedClickLeavesTheButtonClickable) {
  ScreenManagerAdaptor& back = *scene["ScreenManager/Back"].GetComponent<ScreenManagerAdaptor>();
  ASSERT_TRUE(screens().ChangeScreen(Screen::Settings, false));
  back.OnClick();
  EXPECT_EQ(screens().currentScreenType, Screen::Settings);
  scene.RunSeconds(0.6f);
  back.OnClick();
  EXPECT_EQ(screens().currentScreenType, Screen::HighScore);
  scene.RunSeconds(0.6f);
  ASSERT_TRUE(screens().ChangeScreen(Screen::Title, false));
  scene.RunSeconds(0.6f);
  // The cool-down is over by now, so only the earlier accepted click can stop this one: the Back
  // object has stayed enabled since then.
  back.OnClick();
  EXPECT_EQ(screens().currentScreenType, Screen::Title) << "clicked twice in one enabling";
}

TEST_F(ScreenManagerTest, AChangeScreenComponentAsksAgainUntilItIsAccepted) {
  ASSERT_TRUE(screens().ChangeScreen(Screen::Settings, false));
  SceneObject& asker = scene.world().CreateObject("Asker");
  // Kept inactive while the component is added, so that newScreen is set before the component
  // starts asking.
  asker.SetActive(false);
  asker.AddComponent<ChangeScreen>().newScreen = Screen::HighScore;
  asker.SetActive(true);
  EXPECT_EQ(screens().currentScreenType, Screen::Settings) << "accepted during the cool-down";
  EXPECT_TRUE(scene.Eventually(0.7f, [&] { return Shown("HighScore"); }));
}

TEST_F(ScreenManagerTest, AFadeHiddenByHandCanBeShownAgain) {
  screens().ShowTransition(0.5f, [] {});
  ASSERT_TRUE(scene.Eventually(0.6f, [&] { return !fade().InProgress(); }));
  bool hidden = false;
  screens().HideTransition(0.5f, [&] { hidden = true; });
  ASSERT_TRUE(scene.Eventually(0.6f, [&] { return hidden; }));
  EXPECT_FALSE(screens().showingScreenChangeTransition);

  bool covered = false;
  screens().ShowTransition(0.5f, [&] { covered = true; });
  EXPECT_TRUE(scene.Eventually(0.6f, [&] { return covered; }));
  EXPECT_EQ(fade().state, FadeWidgetPanelTransition::State::PanelIsFullyVisible);
}

// The flag claims a cover that the fade does not show. ShowTransition must go by the fade, or it
// would call back with the screen still uncovered.
TEST_F(ScreenManagerTest, AShowRequestForAFadeLeftFlaggedButDownRaisesItAnew) {
  screens().showingScreenChangeTransition = true;
  bool covered = false;
  screens().ShowTransition(0.5f, [&] { covered = true; });
  EXPECT_TRUE(scene.Eventually(0.6f, [&] { return covered; }));
  EXPECT_TRUE(fade().TransitionIsVisible());
}

TEST_F(ScreenManagerTest, AChangeScreenComponentForAMissingScreenGivesUp) {
  engine::ExpectErrorLog("ScreenManager.ChangeScreen: The screen is not setupCredits");
  SceneObject& asker = scene.world().CreateObject("Asker");
  asker.SetActive(false);
  asker.AddComponent<ChangeScreen>().newScreen = Screen::Credits;
  asker.SetActive(true);
  // Long enough for many repeats: a component that kept asking, as it does during a cool-down,
  // would log the error more than once.
  scene.RunSeconds(1.0f);
  long errors = std::count_if(
      engine::ExpectedErrors::logged().begin(), engine::ExpectedErrors::logged().end(),
      [](const std::string& error) { return error.find("not setup") != std::string::npos; });
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(screens().currentScreenType, Screen::Title);
}

// The recorder is registered after the default screen came up, so Title is not in its list. Of the
// three requests one is refused and one names the screen already current, which returns true but
// is no change, leaving a single entry.
TEST_F(ScreenManagerTest, EachAcceptedChangeIsReportedByName) {
  auto analytics = std::make_shared<RecordingAnalytics>();
  DependencyLocator::Register<IQLAnalytics>(analytics);
  ASSERT_TRUE(screens().ChangeScreen(Screen::Settings, false));
  EXPECT_FALSE(screens().ChangeScreen(Screen::HighScore, false));
  EXPECT_TRUE(screens().ChangeScreen(Screen::Settings, false));
  EXPECT_EQ(analytics->screens, std::vector<std::string>{"Settings"});
}

// Mistakes on the child objects come first, in child order, and missing screens after them. A is
// the first Title and is fine; C repeats it and is the one named.
TEST(ScreenManagerSetup, ListsEveryMistakeInOrder) {
  engine::ExpectErrorLog("ScreenManager Setup ERRORS!");
  engine::TestScene scene(R"(
    name: ScreenManager
    components: [ScreenManager: {requiredScreens: [Title, Loading]}]
    children:
      - {name: A, components: [ScreenObject: {screenType: Title}]}
      - {name: B, components: [ScreenObject: {}]}
      - {name: C, components: [ScreenObject: {screenType: Title}]}
  )");
  std::vector<std::string> expected = {"Screen Type Not Set on: B", "Duplicate Screen: Title GO:C",
                                       "Missing Screen: Loading"};
  EXPECT_EQ(scene["ScreenManager"].GetComponent<ScreenManager>()->CheckForSetupErrors(), expected);
}

// The shape of the screen is kept in each case. 2400x1080 gives a quarter, 600x270; a quarter of
// 800x480 would be 200x120 but 240x144 is used, and a quarter of 5120x2880 would be 1280x720 but
// 1136x639 is used.
TEST(ScreenManagerSizes, WorldCameraRenderTargetFollowsTheScreen) {
  struct Case {
    glm::ivec2 screen, target;
  };
  for (Case c : {Case{{2400, 1080}, {600, 270}}, Case{{800, 480}, {240, 144}},
                 Case{{5120, 2880}, {1136, 639}}})
    EXPECT_EQ(ScreenManager::WorldCameraRenderTargetSize(c.screen), c.target) << c.screen.x;
}

}  // namespace
}  // namespace game
