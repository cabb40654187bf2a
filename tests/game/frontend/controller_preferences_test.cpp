/*
 * Builds a small menu from inline scene text, changes a control preference or a stored setting,
 * and reads back which objects, sprites and texts the widgets show. The widgets are driven from
 * two sides: the preference fields of the control manager, announced by OnControlManagerUpdated,
 * and the stored integer SwappedSticks, after which a test runs a tick before it looks. The
 * fixture's tests use the same scene text, but gtest makes a new fixture, and so a new rig, for
 * each. The last test has a rig of its own for the list of vehicle controllers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_popup_list.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_toggle.h"
#include "game/frontend/controls/controller_config_widget.h"
#include "menu_rig.h"

namespace game {
namespace {

// The stick picture of the control pane: a left and a right side, a left side that shows no aim
// stick, and the inversion pictures.
class ControllerPreferencesTest : public ::testing::Test {
 protected:
  // Paths are given relative to the rig's root, which is reached as Menu although the scene text
  // names it Sticks.
  bool shown(const std::string& path) { return rig.scene["Menu/" + path].activeSelf(); }
  // Both fields are set before the single event, so a listener never sees one new value beside an
  // old one. The check box test counts on exactly one raise here.
  void Prefer(bool swapped, bool inverted) {
    rig.controls().m_prefersSwappedControllerPositionsForCurrentScheme = swapped;
    rig.controls().m_PrefersInvertedYAxisForCurrentScheme = inverted;
    ControlManager::OnControlManagerUpdated.Raise();
  }

  // The objects named Aim and Move repeat under several parents, so only the full path tells them
  // apart. LeftNoAim differs from Left in displayAim alone. The two sprites start as "authored", a
  // name that neither configured sprite has, so an untouched picture can be told from one that was
  // set.
  MenuRig rig{R"(
    name: Sticks
    children:
      - name: Left
        components: [ControllerConfigWidget: {controllerPositionToDisplay: Left, aimController: Aim,
                                              moveController: Move}]
        children: [{name: Aim}, {name: Move}]
      - name: Right
        components: [ControllerConfigWidget: {controllerPositionToDisplay: Right, aimController: Aim,
                                              moveController: Move}]
        children: [{name: Aim}, {name: Move}]
      - name: LeftNoAim
        components: [ControllerConfigWidget: {controllerPositionToDisplay: Left, displayAim: false,
                                              aimController: Aim, moveController: Move}]
        children: [{name: Aim}, {name: Move}]
      - name: Inversion
        components: [InvertedControlsGameObjectSwitcher: {notInvertedGO: Up, invertedGO: Down}]
        children: [{name: Up}, {name: Down}]
      - {name: Invert, components: [ControllerInvertToggle: {}]}
      - {name: Swap, components: [SwapControllerPositionsButton: {}]}
      - name: StickLabel
        components: [UILabel: {}, StickPositionLabel: {labelText: "Aim / Speed"}]
      - name: Both
        components: [ControllerConfigWidget: {controllerPositionToDisplay: Both, aimController: Aim,
                                              moveController: Move}]
        children: [{name: Aim}, {name: Move}]
      - name: InvertBox
        components: [UIToggle: {}, InvertControllerCheckBox: {}]
      - name: LeftStick
        components:
          - UISprite: {sprite: authored}
          - ControllerConfigSprite: {controllerPositionToDisplay: Left,
                                     velocityControllerSpriteName: speed,
                                     notInvertedAimControllerSpriteName: aim}
      - name: RightStick
        components:
          - UISprite: {sprite: authored}
          - ControllerConfigSprite: {controllerPositionToDisplay: Right,
                                     velocityControllerSpriteName: speed,
                                     notInvertedAimControllerSpriteName: aim}
  )"};
};

TEST_F(ControllerPreferencesTest, EachSideShowsTheStickThePlayerHasThereAndFollowsASwapAtOnce) {
  // Unswapped means aim on the left and move on the right. No tick runs between the event and the
  // checks, so the widgets have to react within the event itself.
  Prefer(false, false);
  EXPECT_TRUE(shown("Left/Aim"));
  EXPECT_FALSE(shown("Left/Move"));
  EXPECT_TRUE(shown("Right/Move"));
  // With aim on the left this side stays empty: displayAim false hides the aim stick and does not
  // put the move stick in its place. After the swap below, the same side shows Move.
  EXPECT_FALSE(shown("LeftNoAim/Aim"));
  EXPECT_FALSE(shown("LeftNoAim/Move")) << "no aim stick wanted on this side";
  EXPECT_TRUE(shown("Inversion/Up"));
  EXPECT_TRUE(shown("Both/Aim"));
  EXPECT_TRUE(shown("Both/Move"));

  Prefer(true, true);
  EXPECT_TRUE(shown("Left/Move"));
  EXPECT_FALSE(shown("Left/Aim"));
  EXPECT_TRUE(shown("Right/Aim"));
  EXPECT_TRUE(shown("LeftNoAim/Move"));
  EXPECT_TRUE(shown("Inversion/Down"));
  EXPECT_FALSE(shown("Inversion/Up"));
}

TEST_F(ControllerPreferencesTest, TheButtonsTurnThePreferencesOverAndEveryPictureFollows) {
  // Registered ahead of the scheme selection and the ticks, so that the error logged on the way
  // counts as expected.
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  rig.scene.RunTicks(2);
  rig.scene["Menu/Invert"].Send("OnClick");
  EXPECT_TRUE(rig.controls().m_PrefersInvertedYAxisForCurrentScheme);
  EXPECT_TRUE(shown("Inversion/Down"));
  // The manager's value counts, not the button's last reading.
  rig.controls().m_PrefersInvertedYAxisForCurrentScheme = false;
  // The field went back to false without an event. A button that turned over a remembered true
  // would give false here; turning over the manager's present false gives true.
  rig.scene["Menu/Invert"].Send("OnClick");
  EXPECT_TRUE(rig.controls().m_PrefersInvertedYAxisForCurrentScheme);

  // Two clicks make a round trip: the first puts move on the left and aim on the right, the second
  // brings aim back to the left.
  rig.scene["Menu/Swap"].Send("OnClick");
  EXPECT_TRUE(shown("Left/Move"));
  EXPECT_TRUE(shown("Right/Aim"));
  rig.scene["Menu/Swap"].Send("OnClick");
  EXPECT_TRUE(shown("Left/Aim"));
}

TEST_F(ControllerPreferencesTest, TheStickLabelNamesTheSidesByTheStoredSwap) {
  // The swap is written straight to the stored settings, not to the manager's field. The two names
  // around the slash then change places: "Aim / Speed" reads "Speed / Aim".
  engine::StoredSettings::Instance().SetInt("SwappedSticks", 1);
  rig.scene.RunTicks(1);
  EXPECT_EQ(rig.scene["Menu/StickLabel"].GetComponent<engine::UILabel>()->text(), "Speed / Aim");
}

TEST_F(ControllerPreferencesTest, TheCheckBoxShowsTheInversionWithoutWritingItAndWritesATick) {
  // This tick passes before the counter is attached, so updates raised while the scene starts are
  // not counted.
  rig.scene.RunTicks(1);
  auto& box = *rig.scene["Menu/InvertBox"].GetComponent<engine::UIToggle>();
  int updates = 0;
  ControlManager::OnControlManagerUpdated.Add([&] { ++updates; });
  Prefer(false, true);
  EXPECT_TRUE(box.value());
  // The one update is the raise inside Prefer. A check box that wrote the preference back on being
  // set would add another.
  EXPECT_EQ(updates, 1) << "showing the preference set nothing";

  box.SetValue(false);
  EXPECT_FALSE(rig.controls().m_PrefersInvertedYAxisForCurrentScheme);
}

TEST_F(ControllerPreferencesTest, TheStickPicturesFollowTheStoredSwapAndStayAsAuthoredWithout) {
  auto sprites = [&] {
    return rig.scene["Menu/LeftStick"].GetComponent<engine::UISprite>()->sprite + " " +
           rig.scene["Menu/RightStick"].GetComponent<engine::UISprite>()->sprite;
  };
  // Nothing is stored under SwappedSticks yet, and that differs from a stored 0: without a value
  // the sprites keep their authored names, while the 0 below sets aim on the left and speed on the
  // right.
  rig.scene.RunTicks(2);
  EXPECT_EQ(sprites(), "authored authored");
  engine::StoredSettings::Instance().SetInt("SwappedSticks", 1);
  rig.scene.RunTicks(1);
  EXPECT_EQ(sprites(), "speed aim");
  engine::StoredSettings::Instance().SetInt("SwappedSticks", 0);
  rig.scene.RunTicks(1);
  EXPECT_EQ(sprites(), "aim speed");
}

TEST(ChooseController, ListsTheVehiclesControllersWithTheOneInUse) {
  MenuRig rig(R"(
    name: Chooser
    components: [UIPopupList: {}, ChooseController: {}]
  )");
  rig.controls().controllersOnCurrentVehicle = {"Hover", "Arcade"};
  // The one in use is the second entry, so a list that merely selected its first would fail.
  rig.controls().currentVehicleControllerName = "Arcade";
  rig.scene.RunTicks(2);
  auto& list = *rig.scene["Menu"].GetComponent<engine::UIPopupList>();
  EXPECT_EQ(list.items, (std::vector<std::string>{"Hover", "Arcade"}));
  EXPECT_EQ(list.value(), "Arcade");
}

}  // namespace
}  // namespace game
