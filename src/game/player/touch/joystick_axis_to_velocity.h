#pragma once

// Turns an on-screen stick pushed forward into the helicopter's forward speed: past the
// threshold it speeds up towards the boost, below it it slows to the minimum.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class DualAxisUIInputDevice;
class PlayerVehicle;

class JoystickAxisToVelocity : public engine::Component {
 public:
  float threshold = 0.75f;  ///< Stick push (squared) past which it boosts.
  float boosterMultiplier = 1;
  float boosterSmoothLerp = 0.05f;  ///< Share of the gap closed a frame.
  float minimumBoosterMultiplier = 0.2f;
  engine::Ref<DualAxisUIInputDevice> m_uiJoystick;
  engine::Ref<PlayerVehicle> m_playerVehicle;
  float joystickInput = 0;
  float defaultVelocity = 0.2f;
  float currentVelocity = 0;

  void CheckJoystickInput();
  void ApplySpeedBoost();
  void SetVelocityToMinimum();

  static void Describe(engine::Type<JoystickAxisToVelocity>& type);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void MoveSpeedTowards(float target);
};

}  // namespace game
