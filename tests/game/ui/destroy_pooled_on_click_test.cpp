/*
 * Pop-ups are closed by sending input messages to a child button or by calling the component
 * directly, and a tick later the tests look whether the pop-up still exists.
 */
#include "game/ui/hud/destroy_pooled_on_click.h"

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"

namespace game {
namespace {

TEST(DestroyPooledOnClick, ClosesItsPopUpOnTheInputsItIsSetFor) {
  engine::TestScene scene(R"(
    - name: Help
      components: [GUIElementBaseClass: {}]
      children: [{name: Close, components: [DestroyPooledOnClick: {trigger: OnClick}]}]
    - name: Tip
      components: [GUIElementBaseClass: {}]
      children: [{name: Close, components: [DestroyPooledOnClick: {trigger: Any}]}]
  )");
  scene.Build();
  // A Ref turns false once its object is destroyed, so it can be tested after the pop-up has gone.
  engine::Ref<engine::SceneObject> help = scene["Help"];
  engine::Ref<engine::SceneObject> tip = scene["Tip"];

  scene["Help/Close"].Send("OnPress", true);
  scene["Tip/Close"].Send("OnPress", true);
  scene.RunTicks(1);
  EXPECT_TRUE(help) << "a press closed a click-only pop-up";
  EXPECT_FALSE(tip);

  scene["Help/Close"].Send("OnClick");
  scene.RunTicks(1);
  EXPECT_FALSE(help);
}

TEST(DestroyPooledOnClick, WithoutAPopUpAboveItLogsAndStays) {
  // The expected error is announced before the scene exists, so it is covered whenever the
  // component logs it.
  engine::ExpectErrorLog("DestroyPooledOnClick no m_guiElement on LooseTarget: Parent");
  engine::TestScene scene(
      R"({name: Loose, components: [DestroyPooledOnClick: {target: Parent, trigger: External}]})");
  scene.Build();
  scene["Loose"].GetComponent<DestroyPooledOnClick>()->ExecuteDestroy();
  scene.RunTicks(1);
  EXPECT_NE(scene.Find("Loose"), nullptr);
}

}  // namespace
}  // namespace game
