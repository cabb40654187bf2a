/*
 * Gathers the inherited widget list on creation, refreshes it on enabling once the game systems
 * exist, and settles in BeforeShowing whether the row or nothing is seen.
 */
#include "game/frontend/controls/settings_navigation.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void SettingsNavigation::Describe(engine::Type<SettingsNavigation>& type) {
  type.Field("controlConfigButton", &SettingsNavigation::controlConfigButton, "optional");
}
REGISTER_COMPONENT(SettingsNavigation, ControlSchemeWidgetList);

void SettingsNavigation::OnCreate() { CollectWidgets(); }

void SettingsNavigation::OnEnable() {
  if (GameSystems::instance) UpdateDisplay();
}

bool SettingsNavigation::BeforeShowing() {
  // Before the systems are ready controls stays null, which counts as no automatic choice: the
  // button goes off and the method returns true.
  game::ControlManager* controls = GameSystems::isReady ? GameSystems::ControlManager() : nullptr;
  if (controls && controls->AutomaticControlSchemeSelectionWasSuccessful()) {
    HideAll();
    return false;
  }
  // The player chooses from the row itself, so the button that opens the choice stands down.
  if (controlConfigButton) controlConfigButton->SetActive(false);
  return true;
}

// Placing comes after the showing.
void SettingsNavigation::AfterShowing() { Reposition(); }

}  // namespace game
