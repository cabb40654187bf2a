#pragma once

// The scheme list of the earlier options layout, with its button to the control pane; both hide
// once the game has chosen the scheme by itself.

#include "engine/scene/ref.h"
#include "game/frontend/controls/control_scheme_widget_list.h"

namespace game {

class SettingsNavigation : public ControlSchemeWidgetList {
 public:
  engine::Ref<engine::SceneObject> controlConfigButton;  ///< Optional.

  static void Describe(engine::Type<SettingsNavigation>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  bool BeforeShowing() override;
  void AfterShowing() override;
};

}  // namespace game
