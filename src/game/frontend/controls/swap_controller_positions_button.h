#pragma once

// The control pane's button that swaps the sides of the two sticks for the controls in use.

#include "engine/scene/component.h"

namespace game {

class SwapControllerPositionsButton : public engine::Component {
 public:
  void OnClick();

  static void Describe(engine::Type<SwapControllerPositionsButton>& type);

 private:
  bool _swapped = false;
};

}  // namespace game
