#pragma once

// Leaves the level for the main menu.

#include "engine/scene/component.h"

namespace game {

class ReturnToMain : public engine::Component {
 public:
  void OnClick();
  static void Describe(engine::Type<ReturnToMain>& type);
};

}  // namespace game
