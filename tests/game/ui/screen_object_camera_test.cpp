#include "game/ui/screens/screen_object.h"

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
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
- name: NoRig
)";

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
    EXPECT_TRUE(scene.Eventually(3.0f, [&] {
      return screen().currentWorldCamera.TryGet() == &scene["Rig"] && !fade().TransitionIsVisible();
    }));
    EXPECT_FALSE(screen().cameraChangeInProgress);
  }

  engine::TestScene scene{kScreen};
};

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
    screen().ResetCameraState();
    scene.RunSeconds(3.0f);
    EXPECT_FALSE(screen().cameraChangeInProgress);
    EXPECT_FALSE(screen().worldCameraOverrideEnabled);
    EXPECT_FALSE(screen().currentWorldCamera);
    EXPECT_FALSE(fade().TransitionIsVisible());
  }
  ExpectALaterChangeToWork();
}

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
  screen().currentWorldCamera = nullptr;
  screen().ChangeWorldCamera(&scene["Rig"], true);
  screen().currentWorldCamera = &scene["Rig"];
  scene.RunSeconds(3.0f);
  EXPECT_FALSE(screen().cameraChangeInProgress);
  EXPECT_FALSE(fade().TransitionIsVisible());
}

}  // namespace
}  // namespace game
