#pragma once

// A button of the control pane that picks one control scheme: it shows the scheme's name, whether
// it is the one in use, and whether its devices are missing, and picks it on a click or on
// submit while it is the scheme in use (which confirms the choice and closes the pop-up).

#include "engine/scene/ref.h"
#include "game/frontend/controls/control_scheme_widget.h"

namespace engine {
class UILabel;
class Widget;
}  // namespace engine

namespace game {

class ControlScheme;
class DestroyPooledOnClick;

class SelectControlSchemeButton : public ControlSchemeWidget {
 public:
  engine::Ref<engine::UILabel> nameLabel;
  engine::Ref<engine::SceneObject> selectedSprite;    ///< Optional.
  engine::Ref<engine::SceneObject> unselectedSprite;  ///< Optional.
  engine::Ref<engine::Widget> unAvailableWidget;      ///< Optional; shown while unavailable.

  void BindControlScheme();
  void UpdateWidget();
  void OnClick();

  static void Describe(engine::Type<SelectControlSchemeButton>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Ref<ControlScheme> m_assignedControlScheme;
  engine::Ref<DestroyPooledOnClick> m_destroyPooledOnClick;
  bool m_standalone = false;
  bool submitWasDown_ = true;  // submit acts on a new press, not while held
};

}  // namespace game
