#pragma once

// "2 x 15 = 30": the bonus multiplier, the level's credits and the bonus; every frame.

#include "engine/scene/component.h"

namespace game {

class BonusScoreLabel : public engine::Component {
 public:
  static void Describe(engine::Type<BonusScoreLabel>& type);

 protected:
  void Update() override;
};

}  // namespace game
