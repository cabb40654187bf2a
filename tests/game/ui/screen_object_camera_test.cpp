/*
 * Checks how a ScreenObject switches between camera rigs, by plain changes, by overrides that are
 * later ended, and by resets that call off whatever is pending. A rig needs some time to get ready
 * and a fade some time to cover, so requests finish in later ticks and can meet newer ones. The
 * tests therefore place a second call at a chosen moment, run the scene well past the end of both,
 * and check that the right rig is on, the cover is gone and cameraChangeInProgress is false.
 * Several finish with one more change, to show that nothing was left blocked.
 */
#include "game/ui/screens/screen_object.h"

#include <gtest/gtest.h>

#include <functional>

#include "../partial_start.h"
#include "engine/render/camera.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/data/game_database.h"
#include "game/core/services/dependency_locator.h"
#include "game/player/player_script.h"
#include "game/progress/player_manager.h"
#include "game/ui/screens/fade_widget_panel_transition.h"
#include "game/world/camera/camera_rig.h"

namespace game {
namespace {

// A screen with its own camera-change fade, a rig to switch to and an object that is no rig.
constexpr const char* kScreen = R"(
- name: Screen
  components: [ScreenObject: {cameraChangeTransition: Fade}]
  children:
    - name: Fade
      components: [UIPanel: {}, FadeWidgetPanelTransition: {}]
      children: [{name: Cover, components: [UISprite: {}]}]
- name: Rig
  components: [CameraRig: {camera: Camera}]
  children: [{name: Camera, components: [Camera]}]
- name: Old
  components: [CameraRig: {camera: Camera}]
  children: [{name: Camera, components: [Camera]}]
- name: Cut
  components: [CameraRig: {camera: Camera}]
  children: [{name: Camera, components: [Camera]}]
- name: NoRig
)";

// The screen names no world camera of its own, so currentWorldCamera stays empty until a test asks
// for a rig.
class ScreenObjectCameraTest : public ::testing::Test {
 protected:
  ScreenObject& screen() { return *scene["Screen"].GetComponent<ScreenObject>(); }
  FadeWidgetPanelTransition& fade() {
    return *scene["Screen/Fade"].GetComponent<FadeWidgetPanelTransition>();
  }
  // Whether a later change to the real rig still goes through, and the fade clears after it.
  void ExpectALaterChangeToWork() {
    screen().readyToDisplay = true;
    screen().ChangeWorldCamera(&scene["Rig"], true);
    // Both conditions are needed: the cover is also invisible before the fade starts, and the rig
    // becomes current while the cover is still up.
    EXPECT_TRUE(scene.Eventually(3.0f, [&] {
      return screen().currentWorldCamera.TryGet() == &scene["Rig"] && !fade().TransitionIsVisible();
    }));
    EXPECT_FALSE(screen().cameraChangeInProgress);
  }

  engine::TestScene scene{kScreen};
};

// NoRig has no CameraRig, so the override can never take hold and its flag stays false. The second
// pass runs on the state the first one left, so a block left behind by the fade would show there
// as well.
TEST_F(ScreenObjectCameraTest, AnOverrideWithoutARigUncoversTheScreenAndBlocksNothing) {
  for (bool withTransition : {true, false}) {
    SCOPED_TRACE(withTransition);
    screen().EnableWorldCameraOverride(&scene["NoRig"], withTransition);
    scene.RunSeconds(2.0f);
    EXPECT_FALSE(screen().cameraChangeInProgress);
    EXPECT_FALSE(screen().worldCameraOverrideEnabled);
    EXPECT_FALSE(fade().TransitionIsVisible());
  }
  ExpectALaterChangeToWork();
}

TEST_F(ScreenObjectCameraTest, AnOverrideCalledOffWhileItsRigGetsReadySwitchesNothing) {
  for (bool withTransition : {true, false}) {
    SCOPED_TRACE(withTransition);
    screen().EnableWorldCameraOverride(&scene["Rig"], withTransition);
    // No tick has run since the request, so the rig is still getting ready. The reset has to make
    // the late answer count for nothing, and the 3 s that follow give it time to arrive.
    screen().ResetCameraState();
    scene.RunSeconds(3.0f);
    EXPECT_FALSE(screen().cameraChangeInProgress);
    EXPECT_FALSE(screen().worldCameraOverrideEnabled);
    EXPECT_FALSE(screen().currentWorldCamera);
    EXPECT_FALSE(fade().TransitionIsVisible());
  }
  ExpectALaterChangeToWork();
}

// Unlike the override above, a plain change to an object without a rig is expected to log an
// error. The fade has been asked for by then, so the failure must also take it down.
TEST_F(ScreenObjectCameraTest, AChangeToAnObjectWithoutARigUncoversTheScreen) {
  engine::ExpectErrorLog("No Camera Rig");
  screen().ChangeWorldCamera(&scene["NoRig"], true);
  scene.RunSeconds(3.0f);
  EXPECT_FALSE(screen().cameraChangeInProgress);
  EXPECT_FALSE(fade().TransitionIsVisible());
  ExpectALaterChangeToWork();
}

TEST_F(ScreenObjectCameraTest, AChangeToTheCurrentRigFoundUnderTheFadeUncoversTheScreen) {
  screen().readyToDisplay = true;
  screen().ChangeWorldCamera(&scene["Rig"], true);
  ASSERT_TRUE(scene.Eventually(
      3.0f, [&] { return !screen().cameraChangeInProgress && !fade().TransitionIsVisible(); }));
  // The rig becomes current by other means while the fade comes up.
  engine::ExpectErrorLog("WorldCameraChangedTransitionFinished Error Same camera twice");
  // Cleared so that the next request is not for the current rig. It is set again before a tick
  // runs, so the change finds its target already current once the fade has covered the screen.
  screen().currentWorldCamera = nullptr;
  screen().ChangeWorldCamera(&scene["Rig"], true);
  screen().currentWorldCamera = &scene["Rig"];
  scene.RunSeconds(3.0f);
  EXPECT_FALSE(screen().cameraChangeInProgress);
  EXPECT_FALSE(fade().TransitionIsVisible());
}

TEST_F(ScreenObjectCameraTest, AnOverrideInUseIsForgottenWhenTheCameraStateIsReset) {
  screen().EnableWorldCameraOverride(&scene["Rig"], false);
  ASSERT_TRUE(scene.Eventually(2.0f, [&] { return screen().worldCameraOverrideEnabled; }));
  // A null callback is allowed here. The fade of 0.2 s is over after the 0.3 s run, so the cover
  // is fully up when the reset comes.
  screen().ShowCameraChangeTransition(0.2f, nullptr);
  scene.RunSeconds(0.3f);
  ASSERT_TRUE(fade().TransitionIsVisible());

  // No tick runs between this call and the checks below: the reset must drop the cover, the
  // override and the current camera at once, not over the next frames.
  screen().ResetCameraState();

  EXPECT_FALSE(fade().TransitionIsVisible());
  EXPECT_FALSE(screen().worldCameraOverrideEnabled);
  EXPECT_FALSE(screen().currentWorldCamera);
  screen().DisableWorldCameraOverride(false);  // nothing left to hand back: no error, no change
  scene.RunSeconds(1.0f);
  EXPECT_FALSE(screen().currentWorldCamera);
  ExpectALaterChangeToWork();
}

TEST_F(ScreenObjectCameraTest, AResetWhileAnOverrideRigGetsReadyLeavesTheCameraAlone) {
  screen().EnableWorldCameraOverride(&scene["Rig"], false);
  screen().ResetCameraState();
  scene.RunSeconds(1.0f);
  EXPECT_FALSE(screen().worldCameraOverrideEnabled);
  EXPECT_FALSE(screen().currentWorldCamera);
  // The rig itself is asked too: a late answer could switch its camera on even though the screen
  // holds no current camera.
  EXPECT_FALSE(scene["Rig"].GetComponent<CameraRig>()->IsCameraActive());
  ExpectALaterChangeToWork();
}

// A rig that gets ready late must not be taken for the one the newer change is waiting for. Each
// case leaves Old pending, resets, and asks for Rig under a fade; then Old must stay off and Rig
// must come on only under the cover.
TEST_F(ScreenObjectCameraTest, ARigOfTheLevelThatWentReadyAfterTheResetLeavesTheNextChangeAlone) {
  auto rigOn = [&](const char* rig) {
    return scene[rig].GetComponent<CameraRig>()->IsCameraActive();
  };
  auto current = [&](const char* rig) {
    return screen().currentWorldCamera.TryGet() == &scene[rig];
  };
  struct Pending {
    const char* what;
    std::function<void()> ask;  // leaves the rig "Old" getting ready
  };
  const Pending pending[] = {
      {"a change", [&] { screen().ChangeWorldCamera(&scene["Old"], false); }},
      {"the end of an override",
       [&] {
         // An override hands back to the rig that was current before it, so Old is made current
         // first, then Cut overrides it, and ending the override sets Old getting ready again.
         screen().ChangeWorldCamera(&scene["Old"], false);
         // Inside a lambda a failed ASSERT leaves only the lambda; the test goes on with the steps
         // after ask().
         ASSERT_TRUE(scene.Eventually(1.0f, [&] { return current("Old"); }));
         screen().EnableWorldCameraOverride(&scene["Cut"], false);
         ASSERT_TRUE(scene.Eventually(1.0f, [&] { return screen().worldCameraOverrideEnabled; }));
         screen().DisableWorldCameraOverride(false);
       }},
  };
  for (const Pending& each : pending) {
    SCOPED_TRACE(each.what);
    screen().ResetCameraState();
    // The round before ended with Rig on, which would make the check that it is still off fail.
    scene["Rig"].GetComponent<CameraRig>()->SetCameraActive(false);
    each.ask();
    screen().ResetCameraState();
    // Switched off by hand, as Old was on earlier in the second case. If it is found on later,
    // only the outdated request can have done it.
    scene["Old"].GetComponent<CameraRig>()->SetCameraActive(false);
    screen().readyToDisplay = true;
    screen().ChangeWorldCamera(&scene["Rig"], true);

    scene.RunSeconds(0.5f);  // the old rig is long ready; the new change's fade is still coming up
    EXPECT_TRUE(screen().cameraChangeInProgress);
    // The reset emptied this and the new rig takes over only under full cover, so it must still be
    // empty while the fade comes up.
    EXPECT_FALSE(screen().currentWorldCamera);
    EXPECT_FALSE(rigOn("Old"));
    EXPECT_FALSE(rigOn("Rig"));
    EXPECT_TRUE(scene.Eventually(
        3.0f, [&] { return current("Rig") && rigOn("Rig") && !fade().TransitionIsVisible(); }));
    EXPECT_FALSE(screen().cameraChangeInProgress);
    EXPECT_FALSE(rigOn("Old"));
  }
}

// The second hide comes 0.1 s into a fade-out of 0.5 s, when a linear fade has alpha at about 1 -
// 0.1 / 0.5 = 0.8. Starting the fade-out afresh from full cover would lift it past the 0.9 limit.
// The second caller must still get its callback.
TEST_F(ScreenObjectCameraTest, AHideAskedForWhileTheFadeGoesOutDoesNotBringTheCoverBack) {
  screen().ShowCameraChangeTransition(0.1f, nullptr);
  scene.RunSeconds(0.3f);
  screen().HideTransition(0.5f, nullptr);
  scene.RunSeconds(0.1f);
  ASSERT_TRUE(fade().InProgress());
  bool finished = false;
  screen().HideTransition(0.5f, [&] { finished = true; });
  EXPECT_TRUE(scene.Throughout(1.5f, [&] { return fade().alpha() < 0.9f; }));
  EXPECT_TRUE(finished) << "a caller waiting on the hide hears of it";
  EXPECT_FALSE(screen().showingTransition);
}

// The main scene's player with its camera, and a screen that a cut-scene rig overrides.
constexpr const char* kPlayerAndCutScene = R"(
- name: GameSystems
  components: [GameSystems: {}]
- {name: ScreenManager}
- name: GUISystem
  components: [GUISystem: {}]
- name: PlayerManager
  components: [PlayerManager: {}]
- name: Player
  components: [PlayerScript: {playerCamera: /PlayerRig}]
- name: PlayerRig
  components: [CameraRig: {camera: Camera}]
  children: [{name: Camera, components: [Camera]}]
- name: Screen
  components: [ScreenObject: {}]
- name: CutScene
  components: [CameraRig: {camera: Camera}]
  children: [{name: Camera, components: [Camera]}]
)";

// The scene above, built and started, with the player made current.
class ScreenObjectOverrideEnd : public ::testing::Test {
 protected:
  ScreenObjectOverrideEnd() {
    scene.Build();
    scene.RunTicks(2);
    PlayerManager::instance->currentPlayer = PlayerScript::instance;
  }
  // Reads the Camera component under the rig, not the rig's own IsCameraActive, so it tells what
  // is really switched on.
  bool cameraOn(const char* rig) {
    return scene[std::string(rig) + "/Camera"].GetComponent<engine::Camera>()->enabled();
  }

  // Set before the scene is made, which starts the systems.
  struct Expectations {
    Expectations() {
      DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
      ExpectAStartThatStopsForWantOfSubsystems();
    }
  } expectations;
  // Members are made in the order they are declared, so this must stay below expectations, which
  // registers the database first, and above screen, which refers to an object in it.
  engine::TestScene scene{kPlayerAndCutScene};
  ScreenObject& screen = *scene["Screen"].GetComponent<ScreenObject>();
};

// No camera was current when the override began, so there is none to hand back to and the player's
// camera takes over.
TEST_F(ScreenObjectOverrideEnd, AnOpeningCutSceneHandsOverToThePlayersCameraAndThenNothingMore) {
  screen.EnableWorldCameraOverride(&scene["CutScene"], false);
  ASSERT_TRUE(scene.Eventually(2.0f, [&] { return screen.worldCameraOverrideEnabled; }));
  ASSERT_TRUE(cameraOn("CutScene"));

  screen.DisableWorldCameraOverride(false);

  ASSERT_TRUE(scene.Eventually(
      2.0f, [&] { return screen.currentWorldCamera.TryGet() == &scene["PlayerRig"]; }));
  EXPECT_TRUE(cameraOn("PlayerRig"));
  EXPECT_FALSE(cameraOn("CutScene"));
  EXPECT_FALSE(screen.worldCameraOverrideEnabled);
  EXPECT_FALSE(screen.cameraChangeInProgress);

  // The override is already over, so ending it again must neither start a change nor touch the
  // player's camera.
  screen.DisableWorldCameraOverride(false);
  scene.RunSeconds(1.0f);
  EXPECT_EQ(screen.currentWorldCamera.TryGet(), &scene["PlayerRig"]);
  EXPECT_TRUE(cameraOn("PlayerRig"));
  EXPECT_FALSE(screen.cameraChangeInProgress);
}

// A closing state that ends a shot and asks for the player's camera in the same frame, in either
// order: the player's camera is the one left on.
TEST_F(ScreenObjectOverrideEnd,
       AnOverrideEndedAlongsideAChangeToThePlayersCameraLeavesThatCameraOn) {
  screen.ChangeWorldCamera(&scene["PlayerRig"], false);
  ASSERT_TRUE(scene.Eventually(2.0f, [&] { return cameraOn("PlayerRig"); }));
  for (bool changeFirst : {true, false}) {
    SCOPED_TRACE(changeFirst);
    screen.EnableWorldCameraOverride(&scene["CutScene"], false);
    ASSERT_TRUE(scene.Eventually(2.0f, [&] { return screen.worldCameraOverrideEnabled; }));
    // The override has switched the player's camera off, so finding it on at the end of the pass
    // proves that it was handed back.
    ASSERT_FALSE(cameraOn("PlayerRig"));

    if (changeFirst) {
      screen.ChangeWorldCamera(&scene["PlayerRig"], false);
      screen.DisableWorldCameraOverride(false);
    } else {
      screen.DisableWorldCameraOverride(false);
      screen.ChangeWorldCamera(&scene["PlayerRig"], false);  // refused: the return is under way
    }

    EXPECT_TRUE(scene.Eventually(2.0f, [&] { return !screen.cameraChangeInProgress; }));
    // Extra time after the change is done, so that a late answer from either request could still
    // switch the wrong camera on and be caught.
    scene.RunSeconds(0.5f);
    EXPECT_EQ(screen.currentWorldCamera.TryGet(), &scene["PlayerRig"]);
    EXPECT_TRUE(cameraOn("PlayerRig"));
    EXPECT_FALSE(cameraOn("CutScene"));
    EXPECT_FALSE(screen.worldCameraOverrideEnabled);
  }
}

// Two menu screens with their own rigs, one rig a child of its screen and one outside it.
constexpr const char* kMenus = R"(
- name: Inside
  active: false
  components: [ScreenObject: {requiresWorldCamera: true, worldCamera: Rig}]
  children:
    - name: Rig
      components: [CameraRig: {camera: Camera}]
      children: [{name: Camera, components: [Camera]}]
- name: Outside
  active: false
  components: [ScreenObject: {requiresWorldCamera: true, worldCamera: /OutsideRig}]
- name: OutsideRig
  components: [CameraRig: {camera: Camera}]
  children: [{name: Camera, components: [Camera]}]
)";

// The rig inside the screen goes inactive together with it, while the outside one stays active in
// the scene and has to be switched off by the screen. Both must behave alike.
TEST(ScreenObjectOwnCamera, AScreenSwitchesItsOwnRigOffWhenLeftAndReadiesItOnEachVisit) {
  engine::TestScene scene{kMenus};
  for (const char* name : {"Inside", "Outside"}) {
    SCOPED_TRACE(name);
    engine::SceneObject& object = scene[name];
    auto& screen = *object.GetComponent<ScreenObject>();
    engine::SceneObject& rigObject = *screen.worldCamera;
    auto& rig = *rigObject.GetComponent<CameraRig>();
    // The second visit shows that leaving the screen cleared its state: a camera still held as
    // current could keep the rig from being readied again.
    for (int visit = 1; visit <= 2; ++visit) {
      SCOPED_TRACE(visit);
      object.SetActive(true);
      ASSERT_TRUE(scene.Eventually(2.0f, [&] { return screen.readyToDisplay; }));
      EXPECT_EQ(screen.currentWorldCamera.TryGet(), &rigObject);
      EXPECT_TRUE(rig.IsCameraActive());

      object.SetActive(false);
      scene.RunTicks(1);
      EXPECT_FALSE(rig.IsCameraActive());
      EXPECT_FALSE(screen.currentWorldCamera);
      // The screen keeps the rig object and its component in separate references, and both have to
      // be let go.
      EXPECT_FALSE(screen.currentWorldCameraComponent);
      EXPECT_FALSE(screen.cameraChangeInProgress);
    }
  }
}

}  // namespace
}  // namespace game
