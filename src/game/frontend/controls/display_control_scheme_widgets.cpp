/*
 * Collects the scheme widgets once at creation and hides them, so that each enable decides through
 * UpdateDisplay which ones show.
 */
#include "game/frontend/controls/display_control_scheme_widgets.h"

#include "engine/scene/type.h"

namespace game {

void DisplayControlSchemeWidgets::Describe(engine::Type<DisplayControlSchemeWidgets>&) {}
REGISTER_COMPONENT(DisplayControlSchemeWidgets, ControlSchemeWidgetList);

void DisplayControlSchemeWidgets::OnCreate() {
  CollectWidgets();
  HideAll();
}

void DisplayControlSchemeWidgets::OnEnable() { UpdateDisplay(); }

}  // namespace game
