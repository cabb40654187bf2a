#pragma once

// Shows one child widget per state of its button ("Normal", "Hover", "Pressed", "Disabled"),
// for buttons whose states differ by more than a tint.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/widgets/ui_button.h"

namespace engine {
class Widget;
}

namespace game {

class UIButtonStateWidgets : public engine::Component {
 public:
  static void Describe(engine::Type<UIButtonStateWidgets>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Show(engine::ButtonState state);

  std::array<engine::Ref<engine::Widget>, 4> widgets_;
  engine::Ref<engine::UIButton> button_;
  engine::ButtonState previousState_ = engine::ButtonState::Normal;
  engine::Ref<engine::Widget> currentWidget_;
};

}  // namespace game
