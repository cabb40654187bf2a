#pragma once

// `UIKeyNavigation` makes a widget reachable by keys and pads. Explicit links win; a link to an
// inactive or hidden object is skipped, and with no usable link the nearest navigable widget in
// that direction is taken. A "starts selected" entry takes the selection each time it is enabled
// and whenever keys or a pad need a focus and nothing usable has it. Widgets without one (HUD
// buttons) are never selected by keys.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class UIKeyNavigation : public Component {
 public:
  Ref<SceneObject> onUp;
  Ref<SceneObject> onDown;
  Ref<SceneObject> onLeft;
  Ref<SceneObject> onRight;
  bool startsSelected = false;

  static void Describe(Type<UIKeyNavigation>& type);

 protected:
  void OnEnable() override;
};

}  // namespace engine
