#pragma once

// Marks the buttons that lead to the level selection; it does nothing by itself.

#include "engine/scene/component.h"

namespace game {

class SelectLevelButton : public engine::Component {
 public:
  static void Describe(engine::Type<SelectLevelButton>& type);
};

}  // namespace game
