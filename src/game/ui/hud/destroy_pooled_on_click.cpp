/*
 * Passes a click, a press or a direct call on to the GUIElementBaseClass found through
 * GetComponentInParent, which closes the pop-up. OnClick and OnPress filter by trigger;
 * ExecuteDestroy does not, so it works under every trigger setting.
 */
#include "game/ui/hud/destroy_pooled_on_click.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/ui/gui/gui_element_base_class.h"

namespace game {

void DestroyPooledOnClick::Describe(engine::Type<DestroyPooledOnClick>& type) {
  type.Field("target", &DestroyPooledOnClick::target, "named in the log only")
      .Field("trigger", &DestroyPooledOnClick::trigger)
      .Operation("OnClick", &DestroyPooledOnClick::OnClick)
      .Operation("OnPress", &DestroyPooledOnClick::OnPress)
      .Operation("ExecuteDestroy", &DestroyPooledOnClick::ExecuteDestroy);
}
REGISTER_COMPONENT(DestroyPooledOnClick, engine::Component);

void DestroyPooledOnClick::OnCreate() {
  guiElement_ = object().GetComponentInParent<GUIElementBaseClass>();
}

void DestroyPooledOnClick::OnClick() {
  // The two device triggers and External match neither handler; such a pop-up closes only through
  // ExecuteDestroy.
  if (trigger == Trigger::OnClick || trigger == Trigger::Any) ExecuteDestroy();
}

void DestroyPooledOnClick::OnPress(bool) {
  if (trigger == Trigger::OnPress || trigger == Trigger::Any) ExecuteDestroy();
}

void DestroyPooledOnClick::ExecuteDestroy() {
  destroyTriggered_ = true;
  // The lookup in OnCreate finds nothing if the element was not yet a parent, so an empty
  // reference gets one more try.
  if (!guiElement_) guiElement_ = object().GetComponentInParent<GUIElementBaseClass>();
  if (GUIElementBaseClass* element = guiElement_.TryGet()) {
    element->DestroyThisGUIElement();
    return;
  }
  engine::log::Error("DestroyPooledOnClick no m_guiElement on {}Target: {}", object().name(),
                     engine::EnumName(target));
}

}  // namespace game
