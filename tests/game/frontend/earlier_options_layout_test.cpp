#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "game/frontend/options/settings_panel.h"

namespace game {
namespace {

TEST(EarlierOptionsLayout, TheTabsSwitchThePanesAndLookSelectedForTheirOwn) {
  engine::TestScene scene(R"(
    name: Options
    components: [SettingsPanel: {configPane: Panes}]
    children:
      - name: Panes
        components: [ConfigPane: {defaultPane: Controls, audioPane: Audio, controlPane: Controls}]
        children: [{name: Audio}, {name: Controls}]
      - name: AudioTab
        components: [DisplayAudioPaneButton: {selectedWidget: On, unSelectedWidget: Off}]
        children:
          - {name: On, components: [Widget: {}, QLGUIElement: {}]}
          - {name: Off, components: [Widget: {}, QLGUIElement: {}]}
      - name: ControlTab
        components: [DisplayControlPaneButton: {selectedWidget: On, unSelectedWidget: Off}]
        children:
          - {name: On, components: [Widget: {}, QLGUIElement: {}]}
          - {name: Off, components: [Widget: {}, QLGUIElement: {}]}
  )");
  auto shown = [&](const char* path) { return scene[path].activeSelf(); };
  scene.RunTicks(2);
  EXPECT_TRUE(shown("Options/Panes/Controls"));
  EXPECT_FALSE(shown("Options/Panes/Audio"));
  EXPECT_TRUE(shown("Options/ControlTab/On"));
  EXPECT_TRUE(shown("Options/AudioTab/Off"));

  scene["Options/AudioTab"].Send("OnClick");
  EXPECT_TRUE(shown("Options/Panes/Audio"));
  EXPECT_FALSE(shown("Options/Panes/Controls"));
  scene.RunTicks(1);
  EXPECT_TRUE(shown("Options/AudioTab/On"));
  EXPECT_TRUE(shown("Options/ControlTab/Off"));
  EXPECT_EQ(scene["Options"].GetComponent<SettingsPanel>()->displayState,
            SettingsPanel::DisplayState::AudioPane);
}

TEST(SelectBetweenTwoGameObjectsBasedOnDevice, ShowsTheTabletLayoutWithoutTheGameToTellIt) {
  engine::TestScene scene(R"(
    name: Layouts
    components: [SelectBetweenTwoGameObjectsBasedOnDevice: {tabletGameObject: Tablet,
                                                             phoneGameObject: Phone}]
    children: [{name: Tablet, active: false}, {name: Phone}]
  )");
  EXPECT_TRUE(scene["Layouts/Tablet"].activeSelf());
  EXPECT_FALSE(scene["Layouts/Phone"].activeSelf());
}

}  // namespace
}  // namespace game
