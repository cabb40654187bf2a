#pragma once

// Switches its object off once it has sunk below a height: wreckage that has gone under.

#include "engine/scene/component.h"

namespace game {

class DeactiveateGameObjectBasedOnY : public engine::Component {
 public:
  float yThreshold = 0;  ///< World height.

  static void Describe(engine::Type<DeactiveateGameObjectBasedOnY>& type);

 protected:
  void Update() override;
};

}  // namespace game
