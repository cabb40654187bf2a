#pragma once

// Fires while the player holds the control scheme's fire button, switching by itself between
// the gun for enemies and the iceberg weapon for obstacles.

#include "engine/scene/ref.h"
#include "game/player/firing/player_fire_controller.h"

namespace game {

class QLButton;

class ManualAutoSwitchingFireController : public PlayerFireController {
 public:
  engine::Ref<QLButton> primaryWeaponFireButton;  ///< Handed over by the vehicle.
  bool requireTargetLock = false;                 ///< Fire only at a locked destructible target.

  static void Describe(engine::Type<ManualAutoSwitchingFireController>& type);

 protected:
  void DecideFire() override;
};

}  // namespace game
