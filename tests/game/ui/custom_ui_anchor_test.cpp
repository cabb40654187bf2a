/*
 * Anchored widgets are placed in a GUI 1080 units high, and the expected positions are worked out
 * from the real window's shape. A separate test looks up picture names in an atlas.
 */
#include "game/ui/layout/custom_ui_anchor.h"

#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/sprite_atlas.h"
#include "game/ui/layout/ui_atlas_extensions.h"

namespace game {
namespace {

// A GUI 1080 units high over the test window, whose width in units follows the window's shape.
constexpr const char* kGui = R"(
  - name: GUISystem
    components: [GUISystem: {}]
  - name: ScreenManager
    components: [ScreenManager: {verticalResolution: 1080, requiredScreens: [Title]}]
    children: [{name: Title, components: [ScreenObject: {screenType: Title}]}]
  - name: Hud
    components: [UIPanel: {}]
    children:
      - name: Corner
        components:
          - CustomUIAnchor:
              {side: TopRight, enableSafeWidth: false, enableSafeHeight: false,
               viewSpaceAdjustmentOffset: [100, -50, 0]}
        children:
          - name: Opposite
            components:
              - CustomUIAnchor:
                  {side: BottomLeft, enableSafeWidth: false, enableSafeHeight: false,
                   viewSpaceAdjustmentOffset: [100, 50, 0]}
      - name: Top
        components:
          - CustomUIAnchor: {side: Top, enableSafeWidth: false, enableSafeHeight: false}
)";

TEST(CustomUIAnchor, PinsWidgetsToTheirSidesAndStacksOnAnchoredParents) {
  engine::TestScene scene(kGui);
  scene.RunTicks(3);
  glm::vec2 window = engine::Device::windowSize();
  // With a 1280 by 720 window this is 960, so the corner, 100 in from the right and 50 down from
  // the top, lands at (860, 490).
  float halfWidth = window.x / window.y * 1080 / 2;

  EXPECT_FLOAT_EQ(scene["Hud/Corner"].localPosition().x, halfWidth - 100);
  EXPECT_FLOAT_EQ(scene["Hud/Corner"].localPosition().y, 540 - 50) << "the border is |y|";
  EXPECT_FLOAT_EQ(scene["Hud/Top"].localPosition().x, 0);
  EXPECT_FLOAT_EQ(scene["Hud/Top"].localPosition().y, 540);
  // Under the corner it still lands bottom left on the screen.
  EXPECT_FLOAT_EQ(scene["Hud/Corner/Opposite"].localPosition().x, (100 - halfWidth) * 2);
  // The height is checked in world space, x in the parent's. With a half width of 960 the widget
  // belongs at -860 on screen, and its parent is at 860, so its local x is -1720, twice 100 - 960.
  EXPECT_FLOAT_EQ(scene["Hud/Corner/Opposite"].position().y, 50 - 540);
}

TEST(UIAtlasExtensions, KnowsWhichPicturesAnAtlasHolds) {
  std::shared_ptr<engine::SpriteAtlas> glyphs = engine::SpriteAtlas::Get("glyphs");
  // Stops the test here on a missing atlas, since the lines below dereference the pointer.
  ASSERT_NE(glyphs, nullptr);
  EXPECT_TRUE(UIAtlasExtensions::HasSprite(*glyphs, "ControllerButtons_A_Button"));
  EXPECT_FALSE(UIAtlasExtensions::HasSprite(*glyphs, "ControllerButtons_Z_Button"));
}

}  // namespace
}  // namespace game
