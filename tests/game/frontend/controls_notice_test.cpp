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

TEST(ControlsNotice, NamesTheSchemeInUseInThePlayersLanguage) {
  LocalisationHelper::SaveToPlayerPrefs(Language::German);
  MenuRig rig(R"(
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
               "children: [{name: Title, components: [ScreenObject: {screenType: Title}]}]}"});
  ScreenManager::instance->currentScreenType = ScreenManager::ScreenTypes::Title;
  engine::SceneObject& box = rig.scene["Menu/Box"];
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  ASSERT_TRUE(rig.scene.Eventually(1, [&] { return box.activeSelf(); }));
  EXPECT_EQ(rig.scene["Menu/Box/Header"].GetComponent<engine::UILabel>()->text(),
            "Gewählte Steuerung");
}

}  // namespace
}  // namespace game
