#pragma once

// The level's kills; every frame.

#include "engine/scene/component.h"

namespace game {

class NumberOfKillsLabel : public engine::Component {
 public:
  static void Describe(engine::Type<NumberOfKillsLabel>& type);

 protected:
  void Update() override;
};

}  // namespace game
