#pragma once

// The HUD's score multiplier, "3x", rewritten only when it changes.

#include "engine/scene/component.h"

namespace game {

class BonusMultiplierLabel : public engine::Component {
 public:
  static void Describe(engine::Type<BonusMultiplierLabel>& type);

 protected:
  void Update() override;

 private:
  int previousMultiplier_ = 0;
};

}  // namespace game
