#pragma once

// Marks the object of a boarding crew, so that its AI can find it.

#include "engine/scene/component.h"

namespace game {

class BoardingCrew : public engine::Component {
 public:
  static void Describe(engine::Type<BoardingCrew>&) {}
};

}  // namespace game
