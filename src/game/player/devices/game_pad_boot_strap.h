#pragma once

// Kept for content that still carries it: names a pad's axes beside a device and an on-screen
// stick. It does nothing.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Widget;
}

namespace game {

class DualAxisUIInputDevice;
class QLDualAxisInputDevice;

class GamePadBootStrap : public engine::Component {
 public:
  std::string inputXAxis;
  std::string inputYAxis;
  engine::Ref<QLDualAxisInputDevice> _inputDevice;
  engine::Ref<DualAxisUIInputDevice> _uiJoystick;
  glm::vec2 inputVector{0};
  std::vector<engine::Ref<engine::Widget>> _uiWidgets;

  static void Describe(engine::Type<GamePadBootStrap>& type);
};

}  // namespace game
