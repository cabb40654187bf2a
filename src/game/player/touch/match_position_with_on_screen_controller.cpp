/*
 * Copies the position of the selected scheme's widget, or of one half of it, to this object on
 * each update. The widget is looked up afresh each time, so a change of scheme is followed. When
 * there is nothing to follow, the object stays where it last was.
 */
#include "game/player/touch/match_position_with_on_screen_controller.h"

#include "engine/scene/field_codec.h"
#include "game/player/touch/composite_ui_joystick.h"
#include "game/player/touch/scheme_widgets.h"
#include "game/player/touch/ui_single_axis_joystick.h"

namespace game {

void MatchPositionWithOnScreenController::Update() {
  engine::SceneObject* widget = SelectedSchemeWidget(
      controllerPositionToMatch == ControllerPositionToMatch::Primary ? SchemeDevice::Aim
                                                                      : SchemeDevice::Adhoc);
  if (!widget) return;
  // None follows the whole widget and so works for sticks that are not composite; the halves need
  // a CompositeUIJoystick on the widget.
  if (subControllerPositionToMatch == SubControllerPositionToMatch::None) {
    object().SetPosition(widget->position());
    return;
  }
  const CompositeUIJoystick* composite = widget->GetComponent<CompositeUIJoystick>();
  if (!composite) return;
  const UISingleAxisJoystick* part =
      subControllerPositionToMatch == SubControllerPositionToMatch::CompositeInputX
          ? composite->inputXSource.TryGet()
          : composite->inputYSource.TryGet();
  if (part) object().SetPosition(part->object().position());
}

void MatchPositionWithOnScreenController::Describe(
    engine::Type<MatchPositionWithOnScreenController>& type) {
  type.Field("controllerPositionToMatch",
             &MatchPositionWithOnScreenController::controllerPositionToMatch)
      .Field("subControllerPositionToMatch",
             &MatchPositionWithOnScreenController::subControllerPositionToMatch);
}
REGISTER_COMPONENT(MatchPositionWithOnScreenController, engine::Component);

}  // namespace game
