/*
 * Builds the control scheme pane in a menu rig and checks it from the player's side: which scheme
 * buttons show, how they link, what picking one does and where the focus starts. A click or submit
 * on a button goes to the control manager, whose selected scheme decides the button looks and the
 * settings widget on view. Tests that pick a scheme announce an error log first, and hiding and
 * showing the menu makes the pane read its state again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/key_code.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_key_navigation.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "game/core/text/localisation_helper.h"
#include "game/frontend/controls/control_scheme_config_widget.h"
#include "game/frontend/controls/display_control_scheme_config.h"
#include "game/frontend/controls/select_control_scheme_button.h"
#include "menu_rig.h"

namespace game {
namespace {

// A scheme button: its name, its selected and unselected looks and its missing-device sign.
std::string Button(const char* name, const char* scheme) {
  // The indentation is part of the result: the entry must sit under a children key that is
  // indented less than six spaces. It ends in a line break, so that several buttons can be joined.
  // The sprite, label and sign names refer to the children made in the same text.
  return std::string("      - name: ") + name +
         "\n        components: [UIKeyNavigation: {}, SelectControlSchemeButton: "
         "{controlSchemeID: " +
         scheme +
         ", nameLabel: Name, selectedSprite: On, unselectedSprite: Off, unAvailableWidget: "
         "Missing}]\n        children: [{name: Name, components: [UILabel: {}]}, {name: On}, "
         "{name: Off}, {name: Missing, components: [Widget: {}]}]\n";
}

// The control pane: a row of scheme buttons and one settings widget per scheme.
class ControlPaneTest : public ::testing::Test {
 protected:
  // Three schemes are offered in the row, but only two have a settings widget, and only the
  // keyboard one has a slider. The text after the buttons goes back to two spaces, which makes
  // Settings a sibling of Schemes.
  ControlPaneTest()
      : rig("name: Pane\nchildren:\n  - name: Schemes\n    components: "
            "[ControllerSelectionNavigation: {displayMode: Supported}]\n    children:\n" +
            Button("Keys", "KeyboardMouse") + Button("Pad", "XboxController") +
            Button("Touch", "OnScreenDualSticks") + R"(
  - name: Settings
    components: [DisplayControlSchemeConfig: {}]
    children:
      - name: KeysSettings
        components: [ControlSchemeConfigWidget: {controlSchemeID: KeyboardMouse}]
        children:
          - name: Aim
            components:
              - UISlider: {}
              - SensitivitySlider: {controlSchemeId: KeyboardMouse, sensitivityType: Aim}
      - name: PadSettings
        components: [ControlSchemeConfigWidget: {controlSchemeID: XboxController}]
)") {}

  // The rig keeps the pane under Menu, so paths in the tests start at the pane's own children.
  engine::SceneObject& object(const std::string& path) { return rig.scene["Menu/" + path]; }
  SelectControlSchemeButton& button(const char* name) {
    return *object(std::string("Schemes/") + name).GetComponent<SelectControlSchemeButton>();
  }

  MenuRig rig;
};

TEST(ControlPaneNames, NameEachSchemeInTheLanguageThePlayerSwitchesTo) {
  MenuRig rig("name: Pane\nchildren:\n" + Button("Keys", "KeyboardMouse"), {}, MenuRig::kCatalogue,
              {}, MenuRig::GameTexts());
  auto name = [&] { return rig.scene["Menu/Keys/Name"].GetComponent<engine::UILabel>()->text(); };
  // A tick runs first so that pending work is done, then the menu is hidden and shown to let the
  // buttons set their names afresh.
  auto reopen = [&] {
    rig.scene.RunTicks(1);
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
  };
  reopen();
  ASSERT_EQ(name(), "Keyboard and mouse");
  LocalisationHelper::SaveToPlayerPrefs(Language::Spanish);
  GameSystems::OnLanguageChanged.Raise();
  reopen();
  EXPECT_EQ(name(), "Teclado y ratón");
}

TEST_F(ControlPaneTest, ShowsTheSupportedSchemesLinkedToEachOtherAndMarksTheMissingOne) {
  // The pane was first shown before its widgets were known; it fills on the next showing.
  rig.menu().SetActive(false);
  rig.menu().SetActive(true);
  rig.scene.RunTicks(1);
  EXPECT_TRUE(object("Schemes/Keys").activeSelf());
  EXPECT_TRUE(object("Schemes/Pad").activeSelf());
  EXPECT_FALSE(object("Schemes/Touch").activeSelf()) << "not a scheme of this device";
  auto keys = [&](const char* name) {
    return object(std::string("Schemes/") + name).GetComponent<engine::UIKeyNavigation>();
  };
  EXPECT_EQ(keys("Keys")->onRight.TryGet(), &object("Schemes/Pad"));
  EXPECT_EQ(keys("Pad")->onLeft.TryGet(), &object("Schemes/Keys"));
  // Touch comes after Pad in the row but is hidden, so Pad is the last stop and its right side
  // stays empty.
  EXPECT_FALSE(keys("Pad")->onRight) << "no link to the hidden scheme";

  // The sign is shown and hidden by its alpha and not by switching the object off. Pad is
  // supported, so it stays in the row, but its device is missing.
  EXPECT_EQ(object("Schemes/Pad/Missing").GetComponent<engine::Widget>()->alpha(), 1.0f);
  EXPECT_EQ(object("Schemes/Keys/Missing").GetComponent<engine::Widget>()->alpha(), 0.0f);
  button("Pad").OnClick();
  EXPECT_FALSE(rig.controls().selectedControlScheme) << "a scheme without its devices";
}

TEST_F(ControlPaneTest, PickingASchemeMovesTheSelectedLookAndShowsItsSettingsOnly) {
  engine::ExpectErrorLog("no input device manager");
  button("Keys").OnClick();
  EXPECT_TRUE(object("Schemes/Keys/On").activeSelf());
  EXPECT_FALSE(object("Schemes/Keys/Off").activeSelf());
  EXPECT_TRUE(object("Schemes/Pad/Off").activeSelf());
  EXPECT_TRUE(object("Settings/KeysSettings").activeSelf());
  EXPECT_FALSE(object("Settings/PadSettings").activeSelf());
  // The settings object is active at once, while its widget needs ticks to reach the Available
  // state.
  rig.scene.RunTicks(2);
  EXPECT_EQ(object("Settings/KeysSettings").GetComponent<ControlSchemeConfigWidget>()->state,
            ControlSchemeConfigWidget::State::Available);
}

TEST_F(ControlPaneTest, TheSensitivitySliderShowsTheSchemesValueAndStoresItWithoutLosingTheWidget) {
  engine::ExpectErrorLog("no input device manager");
  button("Keys").OnClick();
  rig.scene.RunTicks(2);
  engine::UISlider& slider = *object("Settings/KeysSettings/Aim").GetComponent<engine::UISlider>();
  EXPECT_NEAR(slider.value(), 0.4f, 1e-5f);

  slider.SetValue(1);
  // The slider's position is not the stored number: its far end, 1, is written as 0.75. The value
  // is kept as text under a key that ends in the scheme's name.
  EXPECT_EQ(rig.players().GetPlayerSettingsForKey("C_S_AIM_KeyboardMouse"), "0.75");
  // A preference changed raises the controls' event; the shown settings stay put.
  ControlManager::OnControlManagerUpdated.Raise();
  EXPECT_TRUE(object("Settings/KeysSettings").activeSelf());
  EXPECT_EQ(object("Settings").GetComponent<DisplayControlSchemeConfig>()->currentWidget(),
            object("Settings/KeysSettings").GetComponent<ControlSchemeConfigWidget>());
}

TEST_F(ControlPaneTest, HeldSubmitConfirmsTheSelectedSchemeOncePerPressAndNotForAnotherWidget) {
  engine::ExpectErrorLog("no input device manager");
  button("Keys").OnClick();
  rig.scene.RunTicks(1);
  int updates = 0;
  // Added after the click on Keys, so an update raised by that click is not in the count.
  ControlManager::OnControlManagerUpdated.Add([&] { ++updates; });
  rig.HoldSubmit(true);
  rig.scene.RunTicks(20);
  EXPECT_EQ(updates, 1) << "a held submit confirms once";

  // The release needs a tick of its own; without it the next hold would look like the same press
  // going on.
  rig.HoldSubmit(false);
  rig.scene.RunTicks(1);
  // Keys is still the selected scheme, but the focus is on Pad, so a submit must not confirm Keys
  // from there.
  engine::UiEventSystem::Get().SetSelected(&object("Schemes/Pad"));
  rig.HoldSubmit(true);
  rig.scene.RunTicks(5);
  EXPECT_EQ(updates, 1) << "submit belongs to the focused widget";

  rig.HoldSubmit(false);
  rig.scene.RunTicks(1);
  engine::UiEventSystem::Get().SetSelected(&object("Schemes/Keys"));
  rig.HoldSubmit(true);
  rig.scene.RunTicks(5);
  EXPECT_EQ(updates, 2) << "a new press on the scheme's own button confirms again";
}

TEST_F(ControlPaneTest, EscapeOnTheOptionsPaneNeitherChoosesNorSavesTheSchemeInForce) {
  engine::ExpectErrorLog("no input device manager");
  button("Keys").OnClick();
  rig.scene.RunTicks(1);
  engine::StoredSettings::Instance().DeleteKey("S_C_S");  // so that a save again shows
  int updates = 0;
  ControlManager::OnControlManagerUpdated.Add([&] { ++updates; });
  // Tries the button of the scheme in force as well as another one, since the first could confirm
  // and the second could choose.
  for (const char* focus : {"Schemes/Keys", "Schemes/Pad"}) {
    engine::UiEventSystem::Get().SetSelected(&object(focus));
    object(focus).Send("OnKey", engine::Code(engine::KeyCode::Escape));
  }
  rig.scene.RunTicks(1);
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(engine::StoredSettings::Instance().HasKey("S_C_S"));
  EXPECT_EQ(rig.controls().selectedControlScheme->enumID, ControlSchemeID::KeyboardMouse);
}

TEST_F(ControlPaneTest, TheQuestionOpensOnTheSchemeInForceOrElseOnTheFirstShown) {
  engine::ExpectErrorLog("no input device manager");
  // Lifting the block and setting the always-available flag makes the pad pickable without a real
  // device.
  ControlScheme& pad = *rig.scene["ControlManager/Pad"].GetComponent<ControlScheme>();
  pad.forceNotAvailable = false;
  pad.alwaysAvailableInEditor = true;
  auto reopen = [&] {
    rig.scene.RunTicks(1);
    rig.menu().SetActive(false);
    rig.menu().SetActive(true);
    rig.scene.RunTicks(1);
  };
  auto starts = [&](const char* name) {
    return object(std::string("Schemes/") + name)
        .GetComponent<engine::UIKeyNavigation>()
        ->startsSelected;
  };
  // A pad player: the pad is in force, and the focus is on it rather than on the first button.
  rig.controls().SelectControlScheme(ControlSchemeID::XboxController);
  reopen();
  // Pad is second in the row, so this focus can come only from the scheme in force and not from
  // the order of the buttons.
  EXPECT_EQ(engine::UiEventSystem::Get().selected(), &object("Schemes/Pad"));
  EXPECT_TRUE(starts("Pad"));
  EXPECT_FALSE(starts("Keys"));
  // The pad taken away: the focus is on a scheme that can be picked.
  pad.forceNotAvailable = true;
  // The always-available flag is still set here, so the block has to outweigh it for the focus to
  // fall back to Keys.
  reopen();
  EXPECT_EQ(engine::UiEventSystem::Get().selected(), &object("Schemes/Keys"));
  EXPECT_FALSE(starts("Pad"));
}

}  // namespace
}  // namespace game
