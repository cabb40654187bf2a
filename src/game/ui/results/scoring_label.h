#pragma once

// The game's score; every frame.

#include "engine/scene/component.h"

namespace game {

class ScoringLabel : public engine::Component {
 public:
  static void Describe(engine::Type<ScoringLabel>& type);

 protected:
  void Update() override;
};

}  // namespace game
