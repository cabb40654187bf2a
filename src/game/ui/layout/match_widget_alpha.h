#pragma once

// Keeps a widget as visible as another one, so that the buttons of one menu come up and go
// together when one of them waits out a cool-down of its own before it shows (the pause menu's
// RESUME). While the other is hidden this one is too, and so takes no pointer or focus.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Widget;
}

namespace game {

class MatchWidgetAlpha : public engine::Component {
 public:
  engine::Ref<engine::Widget> leader;  ///< The widget whose alpha this object's widget takes.

  static void Describe(engine::Type<MatchWidgetAlpha>& type);

 protected:
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace game
