/*
 * Drives the vehicle's inputVelocity from the stick on the same object. Enabling finds the vehicle
 * and the stick and sets the starting velocity; each late update then squares the forward push,
 * picks a boost or minimum target and moves the velocity part of the way there. The velocity is
 * left alone while the vehicle is not under the player's control.
 */
#include "game/player/touch/joystick_axis_to_velocity.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/player_script.h"
#include "game/player/touch/dual_axis_ui_input_device.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void JoystickAxisToVelocity::OnEnable() {
  m_playerVehicle = PlayerScript::CurrentPlayerVehicle();
  m_uiJoystick = GetComponent<DualAxisUIInputDevice>();
  if (PlayerVehicle* vehicle = m_playerVehicle.TryGet())
    if (QLVehicleController* controller = vehicle->currentVehicleController.TryGet())
      controller->inputVelocity = defaultVelocity;
}

void JoystickAxisToVelocity::LateUpdate() {
  const PlayerVehicle* vehicle = m_playerVehicle.TryGet();
  if (!vehicle || vehicle->vehicleState != VehicleState::InGame ||
      vehicle->inGameStateSubState != VechicleStateInGameSubstates::UnderPlayerControl)
    return;
  CheckJoystickInput();
}

void JoystickAxisToVelocity::CheckJoystickInput() {
  const DualAxisUIInputDevice* stick = m_uiJoystick.TryGet();
  const float y = stick ? stick->inputY : 0;
  // Pulling back, like a missing stick, counts as no push. Because of the square, the default
  // threshold of 0.75 is passed only above about 0.87: a push of 0.9 gives 0.81 and boosts, 0.8
  // gives 0.64 and does not.
  joystickInput = y > 0 ? y * y : 0;
  if (joystickInput > threshold)
    ApplySpeedBoost();
  else
    SetVelocityToMinimum();
}

void JoystickAxisToVelocity::ApplySpeedBoost() {
  MoveSpeedTowards(joystickInput * boosterMultiplier);
}

void JoystickAxisToVelocity::SetVelocityToMinimum() { MoveSpeedTowards(minimumBoosterMultiplier); }

// Both targets end here, so the velocity eases instead of jumping. With the default share of 0.05,
// going from 0.2 towards 0.81 adds 0.61 * 0.05 and gives 0.2305.
void JoystickAxisToVelocity::MoveSpeedTowards(float target) {
  PlayerVehicle* vehicle = m_playerVehicle.TryGet();
  QLVehicleController* controller = vehicle ? vehicle->currentVehicleController.TryGet() : nullptr;
  if (!controller) return;
  // A share above 1 would overshoot the target and one below 0 would move away from it.
  const float share = std::clamp(boosterSmoothLerp, 0.0f, 1.0f);
  controller->inputVelocity += (target - controller->inputVelocity) * share;
  currentVelocity = controller->inputVelocity;
}

void JoystickAxisToVelocity::Describe(engine::Type<JoystickAxisToVelocity>& type) {
  type.Field("threshold", &JoystickAxisToVelocity::threshold)
      .Field("boosterMultiplier", &JoystickAxisToVelocity::boosterMultiplier)
      .Field("boosterSmoothLerp", &JoystickAxisToVelocity::boosterSmoothLerp)
      .Field("minimumBoosterMultiplier", &JoystickAxisToVelocity::minimumBoosterMultiplier)
      .Field("defaultVelocity", &JoystickAxisToVelocity::defaultVelocity);
}
REGISTER_COMPONENT(JoystickAxisToVelocity, engine::Component);

}  // namespace game
