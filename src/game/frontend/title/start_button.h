#pragma once

// Starts a new game, unless a screen change is under way.

#include "engine/scene/component.h"

namespace game {

class StartButton : public engine::Component {
 public:
  void OnClick();

  static void Describe(engine::Type<StartButton>& type);
};

}  // namespace game
