/*
 * Checks two kinds of switch in the options menus: tabs that choose a pane, and a component that
 * chooses between a tablet and a phone layout. The tab test clicks a tab and reads the panes, the
 * tabs' selected and unselected looks and the panel's displayState. The layout tests read which of
 * two children is active, first in a scene without a ScreenManager, then with one whose
 * physicalScreenSize the test sets.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "game/frontend/options/settings_panel.h"
#include "game/ui/screen_manager.h"
#include "menu_rig.h"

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
  // Both panes are authored active, so finding Audio hidden after these ticks shows that the
  // default pane, Controls, was really chosen and the other one closed.
  scene.RunTicks(2);
  EXPECT_TRUE(shown("Options/Panes/Controls"));
  EXPECT_FALSE(shown("Options/Panes/Audio"));
  EXPECT_TRUE(shown("Options/ControlTab/On"));
  EXPECT_TRUE(shown("Options/AudioTab/Off"));

  // The panes are checked straight after the click, the looks of the tabs only after one more
  // tick, which gives them time to follow the panel.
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
  // The children are authored the other way round, tablet off and phone on, so both have to be
  // switched for this to pass. No tick is run first.
  EXPECT_TRUE(scene["Layouts/Tablet"].activeSelf());
  EXPECT_FALSE(scene["Layouts/Phone"].activeSelf());
}

TEST(SelectBetweenTwoGameObjectsBasedOnDevice, ShowsThePhoneLayoutBelowSevenInches) {
  MenuRig rig(R"(
    name: Layouts
    components: [SelectBetweenTwoGameObjectsBasedOnDevice: {tabletGameObject: Tablet,
                                                             phoneGameObject: Phone}]
    children: [{name: Tablet}, {name: Phone}]
  )",
              {}, MenuRig::kCatalogue,
              {"{name: Screens, components: [ScreenManager: {requiredScreens: [Title]}], "
               "children: [{name: Title, components: [ScreenObject: {screenType: Title}]}]}"});
  auto& screens = *rig.scene["Screens"].GetComponent<ScreenManager>();
  // The limit itself belongs to the tablet: 6.5 inches gives the phone layout, 7.0 already the
  // tablet's.
  for (auto [inches, phone] : {std::pair{6.5f, true}, std::pair{7.0f, false}}) {
    screens.physicalScreenSize = inches;
    // Turning the menu off and on makes the component choose again; the test does not rely on a
    // new size being noticed while the menu stays open.
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
    EXPECT_EQ(rig.scene["Menu/Phone"].activeSelf(), phone) << inches;
    EXPECT_EQ(rig.scene["Menu/Tablet"].activeSelf(), !phone) << inches;
  }
}

}  // namespace
}  // namespace game
