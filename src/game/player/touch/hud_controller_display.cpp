/*
 * Switches the QLGUIElement on the same object on or off. The element is looked up once, on
 * creation, and Show and Hide act on that reference; without such an element both do nothing.
 */
#include "game/player/touch/hud_controller_display.h"

#include "engine/scene/field_codec.h"
#include "game/ui/hud/ql_gui_element.h"

namespace game {

void HudControllerDisplay::OnCreate() { _guiElement = GetComponent<QLGUIElement>(); }

void HudControllerDisplay::Show() {
  if (QLGUIElement* element = _guiElement.TryGet()) element->SetVisibility(true, false, 0);
}

void HudControllerDisplay::Hide() {
  if (QLGUIElement* element = _guiElement.TryGet()) element->SetVisibility(false, false, 0);
}

void HudControllerDisplay::Describe(engine::Type<HudControllerDisplay>& type) {
  type.Field("tweenDuration", &HudControllerDisplay::tweenDuration)
      .Operation("Show", &HudControllerDisplay::Show)
      .Operation("Hide", &HudControllerDisplay::Hide);
}
REGISTER_COMPONENT(HudControllerDisplay, engine::Component);

}  // namespace game
