// The title's notice of the control scheme in use, in the player's language.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/text/localisation_helper.h"
#include "game/player/controls/control_manager.h"
#include "game/ui/screen_manager.h"
#include "menu_rig.h"

namespace game {
namespace {

// The notice on a title screen that is up.
struct NoticeRig {
  // Besides the notice, the rig gets a second scene with a ScreenManager and a Title screen, which
  // the constructor's body then makes the current one.
  NoticeRig()
      : rig(R"(
    name: Notice
    components:
      - ControlManagerNotificationsPopUp: {popUpWidget: Box, headerLabel: Box/Header, textLabel: Box/Scheme}
    children:
      - name: Box
        children:
          - {name: Header, components: [UILabel: {}]}
          - {name: Scheme, components: [UILabel: {}]}
  )",
            {}, MenuRig::kCatalogue,
            {"{name: Screens, components: [ScreenManager: {requiredScreens: [Title]}], "
             "children: [{name: Title, components: [ScreenObject: {screenType: Title}]}]}"}) {
    // The body runs once rig is built, and the screen is set before a test selects a scheme, so
    // the notice finds the title up.
    ScreenManager::instance->currentScreenType = ScreenManager::ScreenTypes::Title;
    engine::ExpectErrorLog("no input device manager");
  }
  MenuRig rig;
  // Must stay below rig: members are initialised in the order of declaration, and this reference
  // is taken from rig's scene.
  engine::SceneObject& box = rig.scene["Menu/Box"];
};

TEST(ControlsNotice, NamesTheSchemeInUseInThePlayersLanguage) {
  // Saved before the rig is built, so the menu starts in German.
  LocalisationHelper::SaveToPlayerPrefs(Language::German);
  NoticeRig notice;
  notice.rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  ASSERT_TRUE(notice.rig.scene.Eventually(1, [&] { return notice.box.activeSelf(); }));
  EXPECT_EQ(notice.rig.scene["Menu/Box/Header"].GetComponent<engine::UILabel>()->text(),
            "Gewählte Steuerung");
}

TEST(ControlsNotice, StaysItsTimeTwiceOverAndSaysNothingMoreOfTheSameScheme) {
  NoticeRig notice;
  engine::TestScene& scene = notice.rig.scene;
  notice.rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  ASSERT_TRUE(scene.Eventually(1, [&] { return notice.box.activeSelf(); }));
  EXPECT_EQ(scene["Menu/Box/Header"].GetComponent<engine::UILabel>()->text(),
            "Selected Controller");
  // Two seconds shown and two going make four: the box must still be up after 3.8 and gone within
  // the next half second, by 4.3 at the latest.
  EXPECT_TRUE(scene.Throughout(3.8f, [&] { return notice.box.activeSelf(); }))
      << "shown for two seconds, then two more while it goes";
  EXPECT_TRUE(scene.Eventually(0.5f, [&] { return !notice.box.activeSelf(); }));

  // An update without a change of scheme; the box has to stay hidden for a full second after it.
  ControlManager::OnControlManagerUpdated.Raise();
  EXPECT_TRUE(scene.Throughout(1, [&] { return !notice.box.activeSelf(); }));
}

}  // namespace
}  // namespace game
