/*
 * Keeps an on/off value in step with the alpha of its check mark, and passes a radio button's
 * turning on to the rest of its group. OnClick goes through SetValue, which stores the value,
 * shows the mark, turns the group's others off and only then notifies; SetValueSilently stops
 * after the mark.
 */
#include "engine/widgets/ui_toggle.h"

#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"

namespace engine {

void UIToggle::Describe(Type<UIToggle>& type) {
  type.Field("value", &UIToggle::value_, "on or off")
      .Field("checkmark", &UIToggle::checkmark, "widget shown when on")
      .Field("group", &UIToggle::group, "0: check box; others: radio group")
      .Field("onChange", &UIToggle::onChange, "called when the value changes")
      .Operation("SetValue", &UIToggle::SetValue)
      .Operation("SetValueSilently", &UIToggle::SetValueSilently)
      .Operation("OnClick", &UIToggle::OnClick);
}
REGISTER_COMPONENT(UIToggle, Component);

void UIToggle::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  Show();
  if (value && group != 0) {
    // The call with false skips this loop, so the others do not call back here, and each raises
    // its own notifications before this toggle does.
    for (UIToggle* other : World::Get().FindObjectsOfType<UIToggle>())
      if (other != this && other->group == group) other->SetValue(false);
  }
  onChange.Invoke();
  OnChanged.Raise(value);
}

void UIToggle::SetValueSilently(bool value) {
  value_ = value;
  Show();
}

void UIToggle::OnClick() {
  if (!isActiveAndEnabled()) return;
  if (group != 0 && value_) return;  // a radio button turns off only through another
  SetValue(!value_);
}

void UIToggle::OnEnable() { Show(); }

void UIToggle::Show() {
  if (SceneObject* mark = checkmark.TryGet())
    if (Widget* widget = mark->GetComponent<Widget>()) widget->SetAlpha(value_ ? 1.0f : 0.0f);
}

}  // namespace engine
