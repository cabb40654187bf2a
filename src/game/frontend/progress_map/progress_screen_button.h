#pragma once

// "Next": plays the level suggested after the one just finished, or returns to the chart when
// there is none to play.

#include "engine/scene/component.h"

namespace game {

class ProgressScreenButton : public engine::Component {
 public:
  void OnClick();

  static void Describe(engine::Type<ProgressScreenButton>& type);
};

}  // namespace game
