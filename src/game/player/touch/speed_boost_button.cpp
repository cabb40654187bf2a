/*
 * Turns the booster of the current vehicle's VelocityAI on at a press and off at the release. The
 * VelocityAI is looked up on each call, so a vehicle changed between presses is found; isPressed
 * follows the button even without one.
 */
#include "game/player/touch/speed_boost_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/value.h"
#include "game/player/flight/velocity_ai.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void SpeedBoostButton::OnPress(bool isDown) {
  isPressed = isDown;
  PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  _velocityAI = vehicle ? vehicle->GetComponent<VelocityAI>() : nullptr;
  VelocityAI* speed = _velocityAI.TryGet();
  if (!speed) return;
  if (isDown)
    speed->EnableBooster();
  else
    speed->DisableBooster();
}

// A call by name without a value counts as a press.
void SpeedBoostButton::Describe(engine::Type<SpeedBoostButton>& type) {
  type.Operation("OnPress", "bool", [](SpeedBoostButton& b, const engine::Value& v) {
    b.OnPress(v.none() || v.As<bool>());
  });
}
REGISTER_COMPONENT(SpeedBoostButton, engine::Component);

}  // namespace game
