#pragma once

// `UIButtonMessage` sends a named operation to a settable target when its object is clicked or
// pressed: the plainest way for a menu to call game code without a click list.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {

enum class ButtonTrigger { OnClick, OnPress, OnRelease };
ENUM_NAMES(ButtonTrigger, OnClick, OnPress, OnRelease);

class UIButtonMessage : public Component {
 public:
  Ref<SceneObject> target;  ///< None: this object.
  std::string functionName;
  ButtonTrigger trigger = ButtonTrigger::OnClick;

  void OnClick();
  void OnPress(bool down);

  static void Describe(Type<UIButtonMessage>& type);

 private:
  void Fire();
};

}  // namespace engine
