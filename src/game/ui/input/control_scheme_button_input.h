#pragma once

// Lets a button of the selected control scheme click or press a widget: the pause key on the
// HUD's pause button, fire on a help pop-up. Holding the button clicks once.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class ControlSchemeButtonInput : public engine::Component {
 public:
  enum class Function { OnClick, OnPress };
  enum class Button { SubmitButton, PauseButton, PrimaryFire, SecondaryFire };

  Function function = Function::OnClick;
  Button button = Button::SubmitButton;
  float coolDownDuration = 0.5f;       ///< Real seconds the button must read released.
  bool requireWidgetSelected = false;  ///< Only while the widget has the focus.

  bool CoolDownInProgress() const;

  static void Describe(engine::Type<ControlSchemeButtonInput>& type);

 protected:
  void LateUpdate() override;

 private:
  bool isPressed_ = false;
  double timeWhenLastPressed_ = -1e9;
};

ENUM_NAMES(ControlSchemeButtonInput::Function, OnClick, OnPress);
ENUM_NAMES(ControlSchemeButtonInput::Button, SubmitButton, PauseButton, PrimaryFire, SecondaryFire);

}  // namespace game
