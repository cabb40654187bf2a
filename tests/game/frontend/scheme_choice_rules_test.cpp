// Choosing the controls in the options: one button per scheme the platform has, the look of the
// chosen one, a scheme whose devices are missing, submit as a confirmation, the lists that hide
// buttons, the settings shown for the chosen scheme and the line that says whether its devices
// are there.

#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_key_navigation.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "game/frontend/controls/control_scheme_config_widget.h"
#include "game/frontend/controls/controller_selection_navigation.h"
#include "game/player/schemes/automatic_control_scheme_selector.h"
#include "game/player/schemes/control_scheme.h"
#include "game/ui/hud/ql_gui_element.h"
#include "menu_rig.h"

namespace game {
namespace {

using ConfigState = ControlSchemeConfigWidget::State;

// The fragment's six-space indent makes it one entry of the children list of Buttons in Pop, so
// both indents have to change together. The last four settings of SelectControlSchemeButton name
// the child objects listed below it, which the fixture's on, off and missingAlpha then read by
// path.
std::string Button(const char* name, const char* scheme) {
  return std::string("      - name: ") + name + R"(
        components:
          - SelectControlSchemeButton: {controlSchemeID: )" +
         scheme +
         R"(, nameLabel: Name, selectedSprite: On, unselectedSprite: Off, unAvailableWidget: Missing}
          - UIKeyNavigation
          - DestroyPooledOnClick: {trigger: External}
        children:
          - {name: Name, components: [UILabel]}
          - {name: On}
          - {name: Off}
          - {name: Missing, components: [Widget]}
)";
}

// Indented like a button, for the children list of Pane. Settings and Absent are the two groups
// the widget switches between, each with a QLGUIElement whose isVisible the tests read.
std::string Config(const char* name, const char* scheme) {
  return std::string("      - name: ") + name + R"(
        components: [ControlSchemeConfigWidget: {controlSchemeID: )" +
         scheme + R"(, configWidgetsGroup: Settings, notAvailableGroup: Absent}]
        children:
          - {name: Settings, components: [Widget, QLGUIElement]}
          - {name: Absent, components: [Widget, QLGUIElement]}
)";
}

// Buttons starts inactive so that the fixture can put a scheme in force before the list is first
// shown. The touch scheme has a button but no entry under Pane, and the label sits outside both
// lists.
std::string Pop() {
  return R"(
name: Menu
components: [GUIElementBaseClass]
children:
  - name: Buttons
    active: false
    components: [ControllerSelectionNavigation: {displayMode: Supported}]
    children:
)" + Button("Keys", "KeyboardMouse") +
         Button("Pad", "XboxController") + Button("Touch", "OnScreenDualSticks") + R"(
  - name: Pane
    components: [DisplayControlSchemeConfig]
    children:
)" + Config("KeysConfig", "KeyboardMouse") +
         Config("PadConfig", "XboxController") + R"(
  - name: Availability
    components:
      - UILabel
      - NotAvailableLabel: {notAvailableTextDatabaseEntry: {FieldID: Test_Controls_Missing},
                            availableTextDatabaseEntry: {FieldID: Test_Controls_Found}}
)";
}

// The two entries are glued to the end of the rig's texts, so their indent has to match the list
// those texts end with.
std::string TextsWithAvailability() {
  std::string texts = MenuRig::Texts();
  return texts +
         "      - {FieldID: Test_Controls_Missing, English: [No game pad found]}\n"
         "      - {FieldID: Test_Controls_Found, English: [Game pad ready]}\n";
}

// Every test gets a rig of its own, with the keyboard selected and the pad's devices missing
// unless the constructor is told otherwise. The selector object is inactive, so it takes part only
// where a test reaches for it.
class SchemeChoice : public ::testing::Test {
 protected:
  // The buttons are made when the question is first put, with this scheme in force.
  explicit SchemeChoice(bool padInForce = false)
      : rig(Pop(), {}, MenuRig::kCatalogue,
            {"{name: Selector, active: false, components: [AutomaticControlSchemeSelector]}",
             "{name: InputDeviceManager, components: [InputDeviceManager]}"},
            TextsWithAvailability()) {
    // The pad is made available before it is selected, so that the scheme in force is one whose
    // devices are there.
    if (padInForce) PlugInPad();
    rig.controls().SelectControlScheme(padInForce ? ControlSchemeID::XboxController
                                                  : ControlSchemeID::KeyboardMouse);
    // The first showing comes after the selection, because the list takes its starting focus from
    // the scheme then in force.
    at("Buttons").SetActive(true);
    rig.scene.RunTicks(3);
  }

  // Takes the name of the object under ControlManager, not the scheme's ID: the scheme the buttons
  // call XboxController is the object Pad here.
  ControlScheme& scheme(const char* name) {
    return *rig.scene[std::string("ControlManager/") + name].GetComponent<ControlScheme>();
  }
  // The pad plugged in: the editor then has it without its devices, as it has the keyboard.
  void PlugInPad() {
    // Two flags decide it: the first lifts the forced absence, the second lets the scheme count as
    // available without real hardware. A test that unplugs the pad has to turn both back.
    scheme("Pad").forceNotAvailable = false;
    scheme("Pad").alwaysAvailableInEditor = true;
  }
  engine::SceneObject& at(const std::string& path) { return rig.scene["Menu/" + path]; }
  bool on(const std::string& button) { return at("Buttons/" + button + "/On").activeSelf(); }
  bool off(const std::string& button) { return at("Buttons/" + button + "/Off").activeSelf(); }
  // The notice stays in the scene and is judged by its alpha, 1 when the devices are missing and 0
  // when they are there.
  float missingAlpha(const std::string& button) {
    return at("Buttons/" + button + "/Missing").GetComponent<engine::Widget>()->alpha();
  }
  ControlSchemeConfigWidget& config(const std::string& name) {
    return *at("Pane/" + name).GetComponent<ControlSchemeConfigWidget>();
  }
  QLGUIElement& group(const std::string& path) {
    return *at("Pane/" + path).GetComponent<QLGUIElement>();
  }
  ControlScheme* selected() { return rig.controls().selectedControlScheme.TryGet(); }

  MenuRig rig;
};

TEST_F(SchemeChoice, EachButtonOfThePlatformNamesItsSchemeAndShowsWhichIsChosen) {
  ASSERT_EQ(selected(), &scheme("KeyboardMouse"));
  // Pop authors a touch button too, so this shows that the Supported mode filters by platform.
  EXPECT_FALSE(at("Buttons/Touch").activeSelf()) << "not a scheme of this platform";
  EXPECT_TRUE(at("Buttons/Keys").activeSelf());
  EXPECT_TRUE(at("Buttons/Pad").activeSelf());
  EXPECT_EQ(at("Buttons/Keys/Name").GetComponent<engine::UILabel>()->text(),
            scheme("KeyboardMouse").DisplayName());
  EXPECT_FALSE(scheme("KeyboardMouse").DisplayName().empty());
  EXPECT_TRUE(on("Keys"));
  EXPECT_FALSE(off("Keys"));
  EXPECT_FALSE(on("Pad"));
  EXPECT_TRUE(off("Pad"));
}

TEST_F(SchemeChoice, ASchemeWithoutItsDevicesSaysSoAndCannotBeChosen) {
  EXPECT_EQ(missingAlpha("Pad"), 1);
  EXPECT_EQ(missingAlpha("Keys"), 0);
  // The message goes straight to the button, so it is the button that has to refuse a scheme
  // without devices.
  at("Buttons/Pad").Send("OnClick");
  rig.scene.RunTicks(1);
  EXPECT_EQ(selected(), &scheme("KeyboardMouse"));
  EXPECT_TRUE(rig.menu().active()) << "the pop-up stays open";

  // The pad turns up while the pop-up is open, and one tick is enough for the notice to go.
  PlugInPad();
  rig.scene.RunTicks(1);
  EXPECT_EQ(missingAlpha("Pad"), 0);
}

TEST_F(SchemeChoice, ChoosingAnotherSchemeChangesEveryButtonAndTheSettingsShown) {
  EXPECT_TRUE(at("Pane/KeysConfig").activeSelf());
  EXPECT_FALSE(at("Pane/PadConfig").activeSelf());

  PlugInPad();
  // Selected through the manager and not by a click, so the buttons and the panes have to follow
  // the scheme in force, whoever changed it.
  rig.controls().SelectControlScheme(ControlSchemeID::XboxController);
  rig.scene.RunTicks(1);
  EXPECT_TRUE(on("Pad"));
  EXPECT_FALSE(off("Pad"));
  EXPECT_FALSE(on("Keys"));
  EXPECT_TRUE(off("Keys"));
  EXPECT_FALSE(at("Pane/KeysConfig").activeSelf());
  EXPECT_TRUE(at("Pane/PadConfig").activeSelf());
}

TEST_F(SchemeChoice, AClickOnAnAvailableSchemeChoosesItAndClosesThePopUpThatHoldsIt) {
  PlugInPad();
  // The tick lets the button take in that the pad is there before it is clicked.
  rig.scene.RunTicks(1);
  at("Buttons/Pad").Send("OnClick");
  rig.scene.RunTicks(1);
  EXPECT_EQ(selected(), &scheme("Pad"));
  // A closed pop-up may be destroyed or merely inactive, so it is looked up with Find, and a null
  // result counts as closed.
  engine::SceneObject* popUp = rig.scene.Find("Menu");
  EXPECT_TRUE(!popUp || !popUp->active());
}

TEST_F(SchemeChoice, SubmitConfirmsTheChosenSchemeThroughItsButtonAndClosesThePopUp) {
  rig.menu().SetActive(false);
  // Submit goes down while the pop-up is closed and is still down when it opens, as when the same
  // press led the player here.
  rig.HoldSubmit(true);
  rig.scene.RunTicks(1);
  rig.menu().SetActive(true);
  rig.scene.RunTicks(2);
  ASSERT_TRUE(rig.menu().active()) << "a press held from before the pop-up opened is not one";

  // A tick with submit released has to come between, so that the next one sees a new press.
  rig.HoldSubmit(false);
  rig.scene.RunTicks(1);
  rig.HoldSubmit(true);
  rig.scene.RunTicks(1);
  engine::SceneObject* popUp = rig.scene.Find("Menu");
  EXPECT_TRUE(!popUp || !popUp->active());
  EXPECT_EQ(selected(), &scheme("KeyboardMouse"));
}

TEST_F(SchemeChoice, TheSettingsOfASchemeTurnToItsDevicesOnceTheyAreThere) {
  PlugInPad();
  rig.controls().SelectControlScheme(ControlSchemeID::XboxController);
  // The pad is selected while available and then loses its devices by undoing both flags, so it
  // stays the chosen scheme with nothing plugged in.
  scheme("Pad").alwaysAvailableInEditor = false;
  scheme("Pad").forceNotAvailable = true;
  rig.scene.RunTicks(1);
  EXPECT_EQ(config("PadConfig").state, ConfigState::NotAvailable);
  EXPECT_TRUE(group("PadConfig/Absent").isVisible);
  EXPECT_FALSE(group("PadConfig/Settings").isVisible);

  PlugInPad();
  rig.scene.RunTicks(1);
  EXPECT_EQ(config("PadConfig").state, ConfigState::Available);
  EXPECT_TRUE(group("PadConfig/Settings").isVisible);
  EXPECT_FALSE(group("PadConfig/Absent").isVisible);
}

TEST_F(SchemeChoice, TheAvailabilityLineSaysInWordsWhetherTheChosenSchemesDevicesAreThere) {
  auto text = [&] { return at("Availability").GetComponent<engine::UILabel>()->text(); };
  EXPECT_EQ(text(), "Game pad ready");
  // The line follows the selected scheme, here the keyboard; the two texts are fixed and speak of
  // a game pad whichever scheme it is.
  scheme("KeyboardMouse").forceNotAvailable = true;
  rig.scene.RunTicks(1);
  EXPECT_EQ(text(), "No game pad found");
}

TEST_F(SchemeChoice, TheListLinksTheShownButtonsAndHidesThemAllOnceASchemeWasFoundForThePlayer) {
  auto& keys = *at("Buttons/Keys").GetComponent<engine::UIKeyNavigation>();
  auto& pad = *at("Buttons/Pad").GetComponent<engine::UIKeyNavigation>();
  EXPECT_FALSE(keys.onLeft);
  EXPECT_EQ(keys.onRight.TryGet(), &at("Buttons/Pad"));
  EXPECT_EQ(pad.onLeft.TryGet(), &at("Buttons/Keys"));
  EXPECT_FALSE(pad.onRight) << "the hidden touch button is no neighbour";
  EXPECT_TRUE(keys.startsSelected) << "the focus starts on the scheme in force";
  EXPECT_FALSE(pad.startsSelected);
  EXPECT_EQ(engine::UiEventSystem::Get().selected(), &at("Buttons/Keys"));

  auto& list = *at("Buttons").GetComponent<ControllerSelectionNavigation>();
  // With the list emptied first, a button seen afterwards was brought back by UpdateDisplay.
  list.HideAll();
  EXPECT_FALSE(at("Buttons/Keys").activeSelf());
  // Connected asks for the devices as well, so the pad, shown under Supported, now drops out.
  list.displayMode = ControllerSelectionNavigation::DisplayMode::Connected;
  list.UpdateDisplay();
  EXPECT_TRUE(at("Buttons/Keys").activeSelf());
  EXPECT_FALSE(at("Buttons/Pad").activeSelf()) << "its devices are missing";

  auto& selector = *rig.scene["Selector"].GetComponent<AutomaticControlSchemeSelector>();
  // The selector never runs its own search here: it is handed to the manager and its success flag
  // is set by hand.
  rig.controls().m_automaticControlSchemeSelector = selector;
  selector.automaticControlSchemeSelectionWasSuccesful = true;
  // ShowAll is the widest mode, so the empty list can only come from the selector's success, which
  // outweighs the mode.
  list.displayMode = ControllerSelectionNavigation::DisplayMode::ShowAll;
  list.UpdateDisplay();
  EXPECT_FALSE(at("Buttons/Keys").activeSelf());
  EXPECT_FALSE(at("Buttons/Pad").activeSelf());
  EXPECT_FALSE(at("Buttons/Touch").activeSelf());
}

// TEST_F builds its fixture without arguments, so starting with the pad in force takes a class of
// its own.
class PadPlayerSchemeChoice : public SchemeChoice {
 protected:
  PadPlayerSchemeChoice() : SchemeChoice(true) {}
};

TEST_F(PadPlayerSchemeChoice, TheQuestionFirstPutOpensOnThePadInForce) {
  // The pad is the second button in the list, so the focus here comes from the scheme and not from
  // the order.
  EXPECT_EQ(engine::UiEventSystem::Get().selected(), &at("Buttons/Pad"));
  EXPECT_TRUE(at("Buttons/Pad").GetComponent<engine::UIKeyNavigation>()->startsSelected);
  EXPECT_FALSE(at("Buttons/Keys").GetComponent<engine::UIKeyNavigation>()->startsSelected);
}

}  // namespace
}  // namespace game
