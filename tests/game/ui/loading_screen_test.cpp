/*
 * Switches on a loading screen that was authored inactive and checks which of its panels are left
 * showing after two ticks.
 */
#include "game/ui/screens/loading_screen.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_panel.h"

namespace game {
namespace {

// The authored states are mostly the opposite of the expected ones: Background starts off, while
// PreAd and PostAd start on, so the screen itself has to change all three.
TEST(LoadingScreen, WithoutAnAdDueItShowsThePlainPanelOverTheBackground) {
  engine::TestScene scene(R"(
    name: Loading
    active: false
    components:
      - LoadingScreen:
          normalLoadingPanel: Normal
          preAdLoadingPanel: PreAd
          postAdLoadingPanel: PostAd
          commonBackground: Background
    children:
      - {name: Background, active: false, components: [UIPanel: {}]}
      - name: Normal
        components:
          - UIPanel: {alpha: 0}
          - TweenAlpha: {from: 0, to: 1, duration: 0.2}
          - UITweenController: {triggerOnEnable: false}
      - {name: PreAd, components: [UIPanel: {}]}
      - {name: PostAd, components: [UIPanel: {}]}
  )");
  scene["Loading"].SetActive(true);
  scene.RunTicks(2);

  EXPECT_TRUE(scene["Loading"].GetComponent<LoadingScreen>()->readyToDisplay);
  EXPECT_TRUE(scene["Loading/Background"].activeSelf());
  EXPECT_TRUE(scene["Loading/Normal"].activeSelf());
  // Normal starts at alpha 0 and its tween controller does not trigger on enable, so 1 shows that
  // the panel was brought up and not merely left active.
  EXPECT_FLOAT_EQ(scene["Loading/Normal"].GetComponent<engine::UIPanel>()->alpha, 1);
  EXPECT_FALSE(scene["Loading/PreAd"].activeSelf());
  EXPECT_FALSE(scene["Loading/PostAd"].activeSelf());
}

}  // namespace
}  // namespace game
