#pragma once

// After a completed level: goes on to the next one, once the game accepts input.

#include "engine/scene/component.h"

namespace game {

class ContinueButton : public engine::Component {
 public:
  void OnClick();

  static void Describe(engine::Type<ContinueButton>& type);
};

}  // namespace game
