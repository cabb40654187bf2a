#pragma once

// A `UIToggle` is a check box or, with a group number, one of a set of radio buttons. A click
// flips it (a radio button only turns on, and turns the others of its group off). A change
// notifies at once, only when the value really changed, also when set by code, never on start
// or enable; setting it again from inside a notification is safe. The check mark is a widget
// shown at alpha 1 when on and 0 when off.

#include "engine/scene/callbacks.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {

class UIToggle : public Component {
 public:
  Ref<SceneObject> checkmark;
  int group = 0;  ///< 0: a check box; others: radio buttons of that group.
  Callbacks onChange;

  Event<bool> OnChanged;

  bool value() const { return value_; }
  void SetValue(bool value);
  void SetValueSilently(bool value);
  void OnClick();

  static void Describe(Type<UIToggle>& type);

 protected:
  void OnEnable() override;

 private:
  void Show();

  bool value_ = false;  // authored as "value"
};

}  // namespace engine
