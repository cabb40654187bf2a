/*
 * Registers the links and the start flag as authored fields, and asks the event system for the
 * selection on enable.
 */
#include "engine/widgets/ui_key_navigation.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_event_system.h"

namespace engine {

void UIKeyNavigation::Describe(Type<UIKeyNavigation>& type) {
  type.Field("onUp", &UIKeyNavigation::onUp, "selected by up; none: the nearest above")
      .Field("onDown", &UIKeyNavigation::onDown)
      .Field("onLeft", &UIKeyNavigation::onLeft)
      .Field("onRight", &UIKeyNavigation::onRight)
      .Field("startsSelected", &UIKeyNavigation::startsSelected,
             "takes the selection whenever it is enabled");
}
REGISTER_COMPONENT(UIKeyNavigation, Component);

void UIKeyNavigation::OnEnable() {
  // With several flagged widgets, each asks in turn as it is enabled.
  if (startsSelected) UiEventSystem::Get().SetSelected(&object());
}

}  // namespace engine
