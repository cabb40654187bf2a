#pragma once

// The settings of one control scheme in the control pane (sensitivity, inversion, stick sides),
// or, while the scheme's devices are missing, a group that says so.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

class QLGUIElement;

class ControlSchemeConfigWidget : public engine::Component {
 public:
  enum class State { Nothing = 0, Available = 1, NotAvailable = 2 };

  ControlSchemeID controlSchemeID = ControlSchemeID::None;
  engine::Ref<QLGUIElement> configWidgetsGroup;  ///< Optional.
  engine::Ref<QLGUIElement> notAvailableGroup;   ///< Optional.
  State state = State::Nothing;

  void Initialize();
  bool CheckIfAvailable() const;
  void DisplayNothing();
  void DisplayAvailableWidgets(bool tween);
  void DisplayNotAvailable(bool tween);
  bool initialized() const { return m_initialized; }

  static void Describe(engine::Type<ControlSchemeConfigWidget>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void BindCloseButtons();

  engine::Ref<ControlScheme> _controlScheme;
  bool m_initialized = false;
};

ENUM_NAMES(ControlSchemeConfigWidget::State, Nothing, Available, NotAvailable);

}  // namespace game
