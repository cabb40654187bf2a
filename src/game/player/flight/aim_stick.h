#pragma once

// The aim stick of the control manager's selected scheme, as the older flight controllers read
// it once per physics step: (0, 0) without a scheme or an aim device.

#include <glm/glm.hpp>

namespace game {

class AimStick {
 public:
  static glm::vec2 Read();
};

}  // namespace game
