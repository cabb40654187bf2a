#pragma once

// Scrolls a list with the pad's stick or the arrow keys, where touch would drag it.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class InputAxisScrolling : public engine::Component {
 public:
  enum class Axis { Horizontal, Vertical };

  bool reverseDirection = false;
  float speed = 1;  ///< Units a second at full deflection.
  std::string inputAxisName = "Vertical";
  Axis m_axis = Axis::Vertical;

  static void Describe(engine::Type<InputAxisScrolling>& type);

 protected:
  void Update() override;

 private:
  float input_ = 0;
};

ENUM_NAMES(InputAxisScrolling::Axis, Horizontal, Vertical);

}  // namespace game
