/*
 * Holds just a scheme ID, which ControlSchemeWidgetList passes to the control manager to decide
 * whether the widget is shown.
 */
#include "game/frontend/controls/control_scheme_widget.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"

namespace game {

void ControlSchemeWidget::Describe(engine::Type<ControlSchemeWidget>& type) {
  type.Field("controlSchemeID", &ControlSchemeWidget::controlSchemeID);
}
REGISTER_COMPONENT(ControlSchemeWidget, engine::Component);

}  // namespace game
