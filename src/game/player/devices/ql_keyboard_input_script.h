#pragma once

// A keyboard check for developers: the engine's "Horizontal" and "Vertical" axes, unsmoothed,
// every frame. Nothing in the game reads it.

#include "engine/scene/component.h"

namespace game {

class QLKeyboardInputScript : public engine::Component {
 public:
  float inputX = 0;
  float inputY = 0;

  static void Describe(engine::Type<QLKeyboardInputScript>& type);

 protected:
  void Update() override;
};

}  // namespace game
