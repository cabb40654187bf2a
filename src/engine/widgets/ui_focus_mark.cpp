/*
 * Sets the marked widget's alpha to 1 or 0 through Show, which enabling, disabling and OnSelect
 * share.
 */
#include "engine/widgets/ui_focus_mark.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/widget.h"

namespace engine {

void UIFocusMark::Describe(Type<UIFocusMark>& type) {
  type.Field("mark", &UIFocusMark::mark, "widget shown while this holds the key focus")
      .Operation("OnSelect", &UIFocusMark::OnSelect);
}
REGISTER_COMPONENT(UIFocusMark, Component);

void UIFocusMark::OnEnable() {
  // OnSelect comes only when the selection changes, so one made earlier is read here. Asking
  // Exists first keeps Get from creating the event system.
  Show(UiEventSystem::Exists() && UiEventSystem::Get().selected() == &object());
}

void UIFocusMark::OnDisable() { Show(false); }

void UIFocusMark::OnSelect(bool selected) { Show(selected && isActiveAndEnabled()); }

void UIFocusMark::Show(bool shown) {
  SceneObject* target = mark.TryGet();
  if (Widget* widget = target ? target->GetComponent<Widget>() : nullptr)
    widget->SetAlpha(shown ? 1.0f : 0.0f);
}

}  // namespace engine
