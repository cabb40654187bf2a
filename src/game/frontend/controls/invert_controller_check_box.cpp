/*
 * Carries the inversion preference between the control manager and the toggle: ReadContent puts
 * the stored value on the toggle, and Toggled sends the player's change back.
 */
#include "game/frontend/controls/invert_controller_check_box.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_toggle.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void InvertControllerCheckBox::Describe(engine::Type<InvertControllerCheckBox>& type) {
  type.Operation("ReadContent", &InvertControllerCheckBox::ReadContent);
}
REGISTER_COMPONENT(InvertControllerCheckBox, engine::Component);

void InvertControllerCheckBox::OnCreate() {
  // Without a UIToggle on the object nothing is subscribed, and ReadContent returns early.
  if (engine::UIToggle* toggle = object().GetComponent<engine::UIToggle>()) {
    toggle_ = *toggle;
    toggle->OnChanged.Add(this, &InvertControllerCheckBox::Toggled);
  }
}

void InvertControllerCheckBox::ReadContent() {
  ControlManager* controls = GameSystems::instance ? GameSystems::ControlManager() : nullptr;
  if (!controls || !toggle_) return;
  // Shown without telling anyone, so that showing is never taken for the player's change.
  toggle_->SetValueSilently(controls->m_PrefersInvertedYAxisForCurrentScheme);
  // Set once the toggle holds the stored value; until then Toggled passes nothing on, so an
  // earlier change of the toggle cannot overwrite the preference.
  componentIsReady = true;
}

void InvertControllerCheckBox::Toggled(bool value) {
  engine::log::Info("Tickbox updated");
  ControlManager* controls = GameSystems::instance ? GameSystems::ControlManager() : nullptr;
  if (componentIsReady && controls) controls->SetPlayerPreferenceForInvertedYAxis(value);
}

}  // namespace game
