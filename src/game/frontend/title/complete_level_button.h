#pragma once

// A developer's button on test menus that completes the running level at once, every objective
// done in full.

#include "engine/scene/component.h"

namespace game {

class CompleteLevelButton : public engine::Component {
 public:
  void OnClick();

  static void Describe(engine::Type<CompleteLevelButton>& type);
};

}  // namespace game
