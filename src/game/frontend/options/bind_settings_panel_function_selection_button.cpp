/*
 * Points the button on its object at the settings panel found above it, once, at creation.
 */
#include "game/frontend/options/bind_settings_panel_function_selection_button.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_button.h"
#include "game/frontend/options/settings_panel_v2.h"

namespace game {

void BindSettingsPanelFunctionSelectionButton::Describe(
    engine::Type<BindSettingsPanelFunctionSelectionButton>&) {}
REGISTER_COMPONENT(BindSettingsPanelFunctionSelectionButton, engine::Component);

void BindSettingsPanelFunctionSelectionButton::OnCreate() {
  engine::UIButton* button = object().GetComponent<engine::UIButton>();
  SettingsPanelV2* panel = object().GetComponentInParent<SettingsPanelV2>();
  // Tested before the list is cleared, so a button without a panel keeps its own clicks.
  if (!button || !panel) return;
  button->onClick.Clear();
  // The operation is given by name, so renaming it means changing this string too.
  button->onClick.Add(engine::Ref<engine::SceneObject>(&panel->object()),
                      "DisplayFunctionSelection");
}

}  // namespace game
