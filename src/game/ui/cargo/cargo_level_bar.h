#pragma once

// A bar of how much of the convoy's cargo is still on board.

#include "engine/scene/component.h"

namespace game {

class CargoLevelBar : public engine::Component {
 public:
  static void Describe(engine::Type<CargoLevelBar>& type);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
