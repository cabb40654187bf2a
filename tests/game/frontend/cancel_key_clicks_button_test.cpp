#include "game/frontend/controls/cancel_key_clicks_button.h"

#include <gtest/gtest.h>

#include "engine/input/key_code.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_toggle.h"

namespace game {
namespace {

// The way back is a check box here, so that each click it takes shows in its value.
class CancelKeyClicksButtonTest : public ::testing::Test {
 protected:
  bool clicked() { return scene["Menu/Back"].GetComponent<engine::UIToggle>()->value(); }
  void Press(engine::KeyCode key) { scene["Menu/Chart"].Send("OnKey", engine::Code(key)); }

  engine::TestScene scene{R"(
    name: Menu
    children:
      - name: Chart
        components: [CancelKeyClicksButton: {button: ../Back}]
      - name: Back
        components: [UIToggle: {}]
  )"};
};

TEST_F(CancelKeyClicksButtonTest, TheCancelKeyClicksTheWayBackAndNoOtherKeyDoes) {
  scene.RunTicks(1);
  for (engine::KeyCode other : {engine::KeyCode::Return, engine::KeyCode::LeftArrow}) Press(other);
  EXPECT_FALSE(clicked());
  Press(engine::KeyCode::Escape);
  EXPECT_TRUE(clicked());
}

TEST_F(CancelKeyClicksButtonTest, AHiddenWayBackIsNotClicked) {
  scene.RunTicks(1);
  scene["Menu/Back"].SetActive(false);
  Press(engine::KeyCode::Escape);
  EXPECT_FALSE(clicked());
  scene["Menu/Back"].SetActive(true);
  scene["Menu/Chart"].GetComponent<CancelKeyClicksButton>()->SetEnabled(false);
  Press(engine::KeyCode::Escape);
  EXPECT_FALSE(clicked());
}

}  // namespace
}  // namespace game
