/*
 * Turns a button of the selected control scheme into messages for the widget on the same object.
 * LateUpdate polls the chosen button through the control manager, then sends OnClick or OnPress
 * and notes the time. That time is shared with CoolDownInProgress, which holds back further
 * clicks.
 */
#include "game/ui/input/control_scheme_button_input.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/value.h"
#include "engine/widgets/ui_event_system.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void ControlSchemeButtonInput::Describe(engine::Type<ControlSchemeButtonInput>& type) {
  type.Field("function", &ControlSchemeButtonInput::function)
      .Field("button", &ControlSchemeButtonInput::button)
      .Field("coolDownDuration", &ControlSchemeButtonInput::coolDownDuration, "real seconds")
      .Field("requireWidgetSelected", &ControlSchemeButtonInput::requireWidgetSelected,
             "only while the widget has the focus");
}
REGISTER_COMPONENT(ControlSchemeButtonInput, engine::Component);

// The stored time starts far in the past, so the very first press is not held back.
bool ControlSchemeButtonInput::CoolDownInProgress() const {
  return engine::Time::realTime() < timeWhenLastPressed_ + coolDownDuration;
}

void ControlSchemeButtonInput::LateUpdate() {
  ControlManager* controls = GameSystems::ControlManager();
  if (GameSystems::isReady && GameSystems::AcceptsInput() && controls) {
    switch (button) {
      case Button::SubmitButton:
        isPressed_ = controls->IsSubmitPressed();
        break;
      case Button::PauseButton:
        isPressed_ = controls->IsPausePressed();
        break;
      case Button::PrimaryFire:
        isPressed_ = controls->IsPrimaryFireButtonPressed();
        break;
      case Button::SecondaryFire:
        isPressed_ = controls->IsSecondaryFireButtonPressed();
        break;
    }
  }
  if (!isPressed_) return;
  if (requireWidgetSelected && engine::UiEventSystem::Get().selected() != &object()) return;
  if (function == Function::OnClick && !CoolDownInProgress()) object().Send("OnClick");
  if (function == Function::OnPress) object().Send("OnPress", engine::Value(true));
  // Stamped on every held frame, not just at the click, so the cool-down runs from the release.
  // With 0.5 seconds, a button held from 10.0 to 12.0 clicks at 10.0 and can click again from
  // 12.5.
  timeWhenLastPressed_ = engine::Time::realTime();
}

}  // namespace game
