#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "game/ui/screen_manager.h"

namespace game {
namespace {

// The screen manager works out its factors from the display; the tests set them as a phone's.
class UIScalingTest : public ::testing::Test {
 protected:
  UIScalingTest() {
    scene.Build();
    ScreenManager& screens = *scene["ScreenManager"].GetComponent<ScreenManager>();
    screens.globalUIFontScaleFactor = 1.5f;
    screens.globalUIElementScaleFactor = 1.005f;
    screens.onScreenControllerScaleFactor = 0.8f;
  }

  engine::TestScene scene{R"(
    - name: ScreenManager
      components: [ScreenManager: {requiredScreens: [Title]}]
      children: [{name: Title, components: [ScreenObject: {screenType: Title}]}]
    - name: Root
      components: [UIRoot: {height: 720}]
      children:
        - {name: Label, active: false, components: [UILabel: {fontSize: 20}, GlobalFontScaling: {}]}
        - {name: Icon, active: false, components: [GlobalUIElementScaling: {}]}
        - {name: Stick, active: false, components: [OnScreenControllerScaleFactor: {}]}
        - name: Backdrop
          scale: [2, 2, 2]
          children: [{name: Cover, components: [UISprite: {}, ResizeWidgetWithScreenSize: {}]}]
  )"};
};

TEST_F(UIScalingTest, FactorsApplyWhileEnabledAndComeOffWhenDisabled) {
  engine::UILabel& label = *scene["Root/Label"].GetComponent<engine::UILabel>();
  for (int round = 0; round < 2; ++round) {
    scene["Root/Label"].SetActive(true);
    scene["Root/Icon"].SetActive(true);
    scene["Root/Stick"].SetActive(true);
    scene.RunTicks(2);
    EXPECT_EQ(label.fontSize(), 30);
    EXPECT_FLOAT_EQ(scene["Root/Icon"].localScale().x, 1) << "within the tolerance";
    EXPECT_FLOAT_EQ(scene["Root/Stick"].localScale().x, 0.8f);

    scene["Root/Label"].SetActive(false);
    scene["Root/Stick"].SetActive(false);
    EXPECT_EQ(label.fontSize(), 20);
    EXPECT_FLOAT_EQ(scene["Root/Stick"].localScale().x, 1);
  }
}

TEST_F(UIScalingTest, AScreenSizedWidgetCoversTheWindowWithAMarginAtRootScale) {
  scene.RunTicks(2);
  glm::vec2 window = engine::Device::windowSize();
  engine::Widget& cover = *scene["Root/Backdrop/Cover"].GetComponent<engine::Widget>();
  EXPECT_EQ(cover.height, 900);
  EXPECT_EQ(cover.width, static_cast<int>(std::nearbyint(window.x / window.y * 900)));
  EXPECT_FLOAT_EQ(scene["Root/Backdrop/Cover"].localScale().x, 0.5f);
}

TEST(SafeAreaWidget, CoversTheWholeDesktopViewAndFollowsItsRootWhenItIsResized) {
  engine::TestScene scene(R"(
    name: Root
    components: [UIRoot: {height: 1080}]
    children: [{name: Frame, components: [Widget: {width: 10, height: 10}, SafeAreaWidget: {}]}]
  )");
  scene.RunTicks(1);
  const glm::vec2 window = engine::Device::windowSize();
  const engine::Widget& frame = *scene["Root/Frame"].GetComponent<engine::Widget>();
  EXPECT_EQ(frame.height, 1080);
  EXPECT_EQ(frame.width, static_cast<int>(std::nearbyint(window.x / window.y * 1080)));

  // The safe area is still the whole window; the root alone changes.
  scene["Root"].GetComponent<engine::UIRoot>()->SetHeight(720);
  scene.RunTicks(1);
  EXPECT_EQ(frame.height, 720);
  EXPECT_EQ(frame.width, static_cast<int>(std::nearbyint(window.x / window.y * 720)));
}

}  // namespace
}  // namespace game
