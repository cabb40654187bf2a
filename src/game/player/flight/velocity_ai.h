#pragma once

// Feeds a flight controller its forward-speed input while the player flies, and handles timed
// boosts. The older controllers take their speed from it; the forward-follow helicopter reads its
// own velocity device, so it only gets the boost, on top of its thrust factor, and keeps its
// input for the camera and the engine's sound.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class PlayerVehicle;

class VelocityAI : public engine::Component {
 public:
  float defaultVelocity = 0.5f;
  float currentVelocity = 0;
  bool boosterActivated = false;
  float boosterMultiplier = 1;
  float boosterSmoothLerp = 1;
  engine::Ref<PlayerVehicle> _playerVehicle;

  /// Adds `amount` for `duration` seconds; the first boost to end restores the default.
  void TemporaryBoost(float amount, float duration);
  void EnableBooster() { boosterActivated = true; }
  void DisableBooster() { boosterActivated = false; }

  static void Describe(engine::Type<VelocityAI>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine BoostTimer(float duration);
};

}  // namespace game
