#pragma once

// Fires by itself whenever targeting holds a lock on a destructible target: the fire
// controller of control schemes without a fire button.

#include "game/player/firing/player_fire_controller.h"

namespace game {

class AutoFire : public PlayerFireController {
 public:
  bool debug = false;

  static void Describe(engine::Type<AutoFire>& type);

 protected:
  void DecideFire() override;
};

}  // namespace game
