// The pieces of the shipped options and loading screens, as their templates lay them out: the
// aim inversion of the control pane with its line that says which way up aims, the support id,
// the privacy policy opened from its pane, and the marker that turns while a level loads.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/input/key_code.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_focus_mark.h"
#include "engine/widgets/ui_key_navigation.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_toggle.h"
#include "engine/widgets/widget.h"
#include "game/core/text/localisation_helper.h"
#include "game/frontend/controls/control_scheme_config_widget.h"
#include "game/frontend/controls/select_control_scheme_button.h"
#include "game/frontend/controls/sensitivity_slider.h"
#include "game/frontend/loading/loading_game_marker.h"
#include "game/player/controls/control_manager.h"
#include "game/player/schemes/control_scheme.h"
#include "game/services/webview/qls_webview.h"
#include "game/services/webview/show_privacy_view.h"
#include "menu_rig.h"

namespace game {
namespace {

// These tests run the menu templates the game ships, some live under a MenuRig, where clicks are
// sent to objects by path and ticks let the result appear, others loaded bare, where only
// components and their fields are read. In the live tests the order counts: a control scheme is
// selected before its pane is opened, and time is run before what the pane shows is read. Objects
// are found by name, so renaming or moving one in a template means changing the paths here too.
const std::string kOptions = "Menu/Screen/Panel/";
const std::string kControls = kOptions + "PopUp/Box/Controls/Config/KeyboardMouse/Settings/";

// The tests reach this root as Menu although it is named Root here, so the template's own top
// object is found at Menu/Screen.
std::string OnRoot(const char* screen) {
  return std::string("name: Root\ncomponents: [UIRoot: {height: 1080}]\nchildren:\n") +
         "  - {name: Screen, template: " + screen + "}\n";
}

// The path must lead to an object that carries a UILabel, since the pointer is used without a
// check.
std::string Text(engine::TestScene& scene, const std::string& path) {
  return scene[path].GetComponent<engine::UILabel>()->text();
}

TEST(OptionsScreen, TheInvertBoxTurnsTheAimOverAndSaysWhichWayUpAims) {
  MenuRig rig(OnRoot("Menus/SettingsScreen"));
  engine::TestScene& scene = rig.scene;
  // Each test here that selects a control scheme announces this error first; the rigs that select
  // none go without it.
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  scene[kOptions + "Functions/Controls"].Send("OnClick");
  // Three ticks are enough for the pane to be active, which is all this test needs; the focus test
  // below waits for the fade as well.
  scene.RunTicks(3);
  ASSERT_TRUE(scene[kControls + "Invert"].active()) << "the keyboard scheme's settings are shown";
  auto* box = scene[kControls + "Invert"].GetComponent<engine::UIToggle>();
  EXPECT_FALSE(box->value());
  // The two hints take turns, so a click has to switch one off as well as the other on.
  EXPECT_TRUE(scene[kControls + "InvertHint/UpAimsUp"].activeSelf());
  EXPECT_FALSE(scene[kControls + "InvertHint/UpAimsDown"].activeSelf());

  scene[kControls + "Invert"].Send("OnClick");
  EXPECT_TRUE(box->value());
  EXPECT_TRUE(rig.controls().m_PrefersInvertedYAxisForCurrentScheme);
  // The choice is stored as the text True under a key that ends in the scheme's name. With another
  // key or spelling, choices already stored would no longer be found.
  EXPECT_EQ(rig.players().GetPlayerSettingsForKey("I_V_A_KeyboardMouse"), "True");
  EXPECT_TRUE(scene[kControls + "InvertHint/UpAimsDown"].activeSelf());
  EXPECT_FALSE(scene[kControls + "InvertHint/UpAimsUp"].activeSelf());
  EXPECT_EQ(Text(scene, kControls + "InvertHint/UpAimsDown"), "On: push up to dive");

  scene[kControls + "Invert"].Send("OnClick");
  EXPECT_FALSE(rig.controls().m_PrefersInvertedYAxisForCurrentScheme);
  EXPECT_TRUE(scene[kControls + "InvertHint/UpAimsUp"].activeSelf());
}

TEST(OptionsScreen, KeysReachTheAimSliderFromTheSchemeTabsAndTheInvertBoxAndStepIt) {
  MenuRig rig(OnRoot("Menus/SettingsScreen"));
  engine::TestScene& scene = rig.scene;
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  scene[kOptions + "Functions/Controls"].Send("OnClick");
  scene.RunTicks(90);  // the pane and its settings have faded in
  engine::SceneObject& tab = scene[kOptions + "PopUp/Box/Controls/Schemes/KeyboardMouse"];
  engine::SceneObject& aim = scene[kControls + "Aim"];
  engine::SceneObject& box = scene[kControls + "Invert"];
  engine::UiEventSystem& events = engine::UiEventSystem::Get();
  events.SetScheme(engine::UiScheme::Controller);

  // The tab sits above the slider's left end, nearer the box's column than the slider's centre.
  events.SetSelected(&tab);
  // A positive y means up, so {0, -1} asks for the next object below and {0, 1} for the one above.
  events.Navigate({0, -1});
  EXPECT_EQ(events.selected(), &aim) << "down from the tab";
  events.Navigate({0, -1});
  EXPECT_EQ(events.selected(), &box) << "down from the slider";
  events.Navigate({0, 1});
  ASSERT_EQ(events.selected(), &aim) << "up from the box";
  // The focus mark gets one tick to take up the new selection before its alpha is read.
  scene.RunTicks(1);
  EXPECT_EQ(scene[kControls + "Aim/Focus"].GetComponent<engine::Widget>()->finalAlpha(), 1.0f)
      << "the slider shows that it holds the focus";
  auto* slider = aim.GetComponent<engine::UISlider>();
  const float before = slider->value();
  // The key is chosen so that there is room to move: a slider at 1 cannot go right, so it is sent
  // left. Only the size of the step is checked, so 0.5 to 0.6 and 1.0 to 0.9 both pass.
  aim.Send("OnKey", engine::Value(engine::Code(before < 1 ? engine::KeyCode::RightArrow
                                                          : engine::KeyCode::LeftArrow)));
  EXPECT_NEAR(std::abs(slider->value() - before), 0.1f, 1e-4f) << "a key steps it";
}

TEST(OptionsScreen, EveryCheckBoxAndSliderThatKeysReachMarksItsFocus) {
  // Nothing has to run here, so the scene is an empty one that only lends its library to load the
  // template.
  engine::TestScene scene("name: Nothing");
  engine::SceneObject* options = scene.library().LoadTemplate("Menus/SettingsScreen");
  ASSERT_TRUE(options);
  int marked = 0;
  for (const engine::UIKeyNavigation* navigation :
       options->GetComponentsInChildren<engine::UIKeyNavigation>(true)) {
    const engine::SceneObject& at = navigation->object();
    // Objects that take keys but are neither slider nor box are passed over, so they may do
    // without a focus mark.
    if (!at.GetComponent<engine::UISlider>() && !at.GetComponent<engine::UIToggle>()) continue;
    const auto* mark = at.GetComponent<engine::UIFocusMark>();
    // Having the component is not enough, its mark must be set too. The name two levels up tells
    // the schemes apart: a box at KeyboardMouse/Settings/Invert is reported as
    // KeyboardMouse/Invert.
    EXPECT_TRUE(mark && mark->mark) << at.parent()->parent()->name() << "/" << at.name();
    ++marked;
  }
  // Without a floor the loop would also pass when it found nothing to check. Three schemes with a
  // slider and a box each make 6.
  EXPECT_GE(marked, 6) << "three schemes' sliders and boxes at the least";
}

TEST(OptionsScreen, ShowsTheGamesOwnVersionAtItsFootAndNoPlaceholderForABuild) {
  MenuRig rig(OnRoot("Menus/SettingsScreen"));
  engine::TestScene& scene = rig.scene;
  scene.RunTicks(3);
  EXPECT_EQ(Text(scene, kOptions + "Version"), std::string(engine::Device::appVersion()));
  // The labels of the whole screen are searched, not just the version's. A label with an empty
  // text passes, since find then gives npos.
  for (const engine::UILabel* label :
       scene["Menu/Screen"].GetComponentsInChildren<engine::UILabel>(true))
    EXPECT_EQ(label->text().find("0000"), std::string::npos) << label->object().name();
}

TEST(OptionsScreen, ShowsTheSupportIdAndOpensThePrivacyPolicyFromItsPane) {
  MenuRig rig(OnRoot("Menus/SettingsScreen"));
  engine::TestScene& scene = rig.scene;
  scene.RunTicks(1);
  EXPECT_EQ(Text(scene, kOptions + "SupportId"), rig.players().SupportId);
  EXPECT_EQ(Text(scene, kOptions + "SupportCaption"), "SUPPORT ID");

  scene[kOptions + "Functions/Privacy"].Send("OnClick");
  scene.RunTicks(2);
  const std::string page = kOptions + "PopUp/Box/Privacy/PolicyView/Page";
  // The page must start out hidden, or finding it active after the click would prove nothing.
  ASSERT_FALSE(scene[page].activeSelf());
  scene[kOptions + "PopUp/Box/Privacy/Policy"].Send("OnClick");
  ASSERT_TRUE(ShowPrivacyView::Instance);
  EXPECT_TRUE(ShowPrivacyView::Instance->Displaying());
  EXPECT_TRUE(scene[page].activeSelf());
  // The text is read only after the web view reports that it is ready, which may take up to a
  // second.
  EXPECT_TRUE(scene.Eventually(1, [] { return QLSWebview::Instance->IsReadyToDisplay(); }));
  EXPECT_NE(Text(scene, page + "/Window/Text").find("WHAT THE GAME SENDS"), std::string::npos)
      << "the page shipped with the game";
  // The page keeps a size that reads well and scrolls in its window instead of shrinking.
  auto& pageText = *scene[page + "/Window/Text"].GetComponent<engine::UILabel>();
  EXPECT_EQ(pageText.finalFontSize(), pageText.fontSize());
  auto& window = *scene[page + "/Window"].GetComponent<engine::UIScrollView>();
  // Scrolling can only be tested on a page taller than its window, so the test stops here if the
  // text fits.
  ASSERT_GT(window.contentBounds().height, window.window().height);
  const float top = window.object().position().y;
  window.Scroll(200);
  EXPECT_GT(window.object().position().y, top) << "the page moves up to show what follows";
  // The close button may come later than the page, so the test waits for it before sending the
  // click.
  EXPECT_TRUE(scene.Eventually(4, [&] { return scene[page + "/Close"].activeSelf(); }));
  scene[page + "/Close"].Send("OnClick");
  EXPECT_FALSE(scene[page].activeSelf());
  EXPECT_TRUE(scene[kOptions + "PopUp/Box/Privacy"].activeSelf()) << "back on the pane";

  // The page in the player's language, where the game has it translated.
  for (const auto& [language, heading] : {std::pair{Language::French, "CE QUE LE JEU ENVOIE"},
                                          std::pair{Language::German, "WAS DAS SPIEL SENDET"},
                                          std::pair{Language::Japanese, "ゲームが送信するもの"}}) {
    // The language is saved before the page is opened, and the page is closed at the end of each
    // round, so every language gets an opening of its own.
    LocalisationHelper::SaveToPlayerPrefs(language);
    scene[kOptions + "PopUp/Box/Privacy/Policy"].Send("OnClick");
    ASSERT_TRUE(scene.Eventually(1, [] { return QLSWebview::Instance->IsReadyToDisplay(); }));
    EXPECT_NE(Text(scene, page + "/Window/Text").find(heading), std::string::npos) << heading;
    EXPECT_TRUE(scene.Eventually(4, [&] { return scene[page + "/Close"].activeSelf(); }));
    scene[page + "/Close"].Send("OnClick");
  }
  LocalisationHelper::SaveToPlayerPrefs(Language::English);

  // A page left open goes with its pane, and is closed when another pane opens.
  scene[kOptions + "PopUp/Box/Privacy/Policy"].Send("OnClick");
  // This is the pane's own close button, not the one on the page, which is still open at this
  // point.
  scene[kOptions + "PopUp/Box/Privacy/Close"].Send("OnClick");
  // This asks active(), because the page goes out of sight along with the pane around it. The
  // page's own flag is checked only after another pane has been opened.
  EXPECT_FALSE(scene[page].active());
  scene[kOptions + "Functions/Audio"].Send("OnClick");
  EXPECT_FALSE(ShowPrivacyView::Instance->Displaying());
  EXPECT_FALSE(scene[page].activeSelf());
}

TEST(OptionsScreen, SaysInThePlayersLanguageThatTheChosenControllerIsMissing) {
  MenuRig rig(OnRoot("Menus/SettingsScreen"));
  engine::TestScene& scene = rig.scene;
  // The language is set before the pane is opened, so the notice is already due in Spanish when it
  // first appears.
  LocalisationHelper::SaveToPlayerPrefs(Language::Spanish);
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::XboxController);
  scene[kOptions + "Functions/Controls"].Send("OnClick");
  const std::string missing = kOptions + "PopUp/Box/Controls/Config/Pad/Missing";
  EXPECT_TRUE(scene.Eventually(1, [&] { return scene[missing].active(); }));
  // Two more ticks give the label time to take its text after the notice has become active.
  scene.RunTicks(2);
  EXPECT_EQ(Text(scene, missing), "No hay ningún mando compatible");
}

// The schemes whose buttons a menu template holds, by the buttons' scheme.
std::set<ControlSchemeID> SchemeButtons(engine::SceneObject& menu) {
  // A set, so a scheme with several buttons in one menu counts once.
  std::set<ControlSchemeID> schemes;
  for (const SelectControlSchemeButton* button :
       menu.GetComponentsInChildren<SelectControlSchemeButton>(true))
    schemes.insert(button->controlSchemeID);
  return schemes;
}

TEST(OptionsScreen, TheControlPaneOffersEverySchemeTheFlightSchoolOffersEachWithItsSettings) {
  engine::TestScene scene("name: Nothing");
  engine::SceneObject* school = scene.library().LoadTemplate("Menus/ControlSchemeSelectionPopUp");
  engine::SceneObject* options = scene.library().LoadTemplate("Menus/SettingsScreen");
  ASSERT_TRUE(school && options);
  const std::set<ControlSchemeID> offered = SchemeButtons(*school);
  // This also shows that the set is not empty; with an empty one the loop below would check
  // nothing and pass.
  ASSERT_TRUE(offered.contains(ControlSchemeID::KeyboardOnly));
  std::set<ControlSchemeID> configured;
  for (const ControlSchemeConfigWidget* widget :
       options->GetComponentsInChildren<ControlSchemeConfigWidget>(true))
    configured.insert(widget->controlSchemeID);
  const std::set<ControlSchemeID> inPane = SchemeButtons(*options);
  // The check runs one way only: the options may hold schemes that the flight school does not
  // offer, but not the reverse.
  for (ControlSchemeID scheme : offered) {
    EXPECT_TRUE(inPane.contains(scheme)) << engine::EnumName(scheme);
    EXPECT_TRUE(configured.contains(scheme)) << engine::EnumName(scheme) << " has no settings";
  }
}

TEST(OptionsScreen, EveryAimSliderStartsHalfWayAlongItsRange) {
  engine::TestScene scene("name: Nothing");
  engine::SceneObject* controls = scene.library().LoadTemplate("Player/Controls");
  ASSERT_TRUE(controls);
  int adjustable = 0;
  for (const ControlScheme* scheme : controls->GetComponentsInChildren<ControlScheme>(true)) {
    // A scheme that does not allow the adjustment is left out, whatever its range says.
    if (!scheme->allowAimSensitityAdjustment) continue;
    ++adjustable;
    // The slider stands alone, outside any scene, and is given just the two ends of the scheme's
    // range for the conversion.
    SensitivitySlider slider;
    slider._minSensitivty = scheme->minAimSensitivity;
    slider._maxSensitivity = scheme->maxAimSensitivty;
    EXPECT_FLOAT_EQ(slider.ConvertToSliderValue(scheme->aimSensitivity), 0.5f)
        << engine::EnumName(scheme->enumID);
  }
  EXPECT_GE(adjustable, 3);
}

TEST(LoadingScreen, ItsMarkerTurnsInTheBottomRightCornerOfAnyWindow) {
  MenuRig rig(OnRoot("Menus/LoadingScreen"));
  engine::TestScene& scene = rig.scene;
  scene["Menu/Screen/Normal"].SetActive(true);
  scene.RunSeconds(1);
  engine::SceneObject& marker = scene["Menu/Screen/Normal/Marker"];
  // At 120 degrees a second a full turn takes three seconds. The 3 degrees of slack equal 0.025 s,
  // enough for a frame more or less at 60 frames a second.
  EXPECT_NEAR(marker.GetComponent<LoadingGameMarker>()->angle, 120, 3) << "degrees in a second";
  EXPECT_GT(marker.localPosition().x, 0);
  // Positions count from the middle, so the bottom edge of a screen 1080 high is at -540 and the
  // marker must lie less than 140 above it.
  EXPECT_LT(marker.localPosition().y, -400) << "low on a screen 1080 high";
}

}  // namespace
}  // namespace game
