/*
 * Lets scene data call a dialog's Dismiss and ResetComponent by name; both only set the flag that
 * Dismissed reports.
 */
#include "game/frontend/dialogs/dialog_base_class.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"

namespace game {

void DialogBaseClass::Describe(engine::Type<DialogBaseClass>& type) {
  type.Operation("Dismiss", &DialogBaseClass::Dismiss)
      .Operation("ResetComponent", &DialogBaseClass::ResetComponent);
}
REGISTER_COMPONENT(DialogBaseClass, engine::Component);

}  // namespace game
