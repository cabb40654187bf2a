#pragma once

// Fades a widget in while the pointer or the controller's selection is on its object, and out
// again when it leaves: a tenth of the way each frame.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Widget;
}

namespace game {

class WidgetHoveredObject : public engine::Component {
 public:
  bool isHovered = false;
  bool alwaysHoverOverride = false;
  bool alwaysHoverWithTouchBasedControls = false;
  bool hoverWithControlSelection = false;
  bool neverHoverWithTouchBasedControls = true;
  engine::Ref<engine::Widget> widget;  ///< The widget faded.

  bool UpdateTouch() const;
  bool UpdateMouse() const;
  bool UpdateController() const;

  static void Describe(engine::Type<WidgetHoveredObject>& type);

 protected:
  void OnCreate() override;
  void Update() override;
};

}  // namespace game
