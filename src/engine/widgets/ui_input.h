#pragma once

// A `UIInput` is a text field: selected, it takes what the player types (with the system's text
// entry on, so accents and other scripts arrive whole), Backspace removes the last character,
// and the submit key or a click hands the text to its submit list. Its label shows the text.
// While it takes text, letters do not move the key focus.

#include <string>

#include "engine/scene/callbacks.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {

class UIInput : public Component {
 public:
  Ref<SceneObject> label;  ///< A label that shows the text.
  int characterLimit = 0;  ///< Characters at most; 0: any number.
  Callbacks onChange;
  Callbacks onSubmit;

  Event<const std::string&> OnSubmitted;

  const std::string& value() const { return value_; }
  void SetValue(std::string value);
  bool editing() const { return editing_; }

  void OnSelect(bool selected);
  void OnClick();

  static void Describe(Type<UIInput>& type);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void SetEditing(bool on);
  void Show();

  std::string value_;  // authored as "value"
  bool editing_ = false;
};

}  // namespace engine
