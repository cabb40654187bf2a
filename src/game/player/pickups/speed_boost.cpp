/*
 * Hands a timed speed boost to the current vehicle on contact, then destroys itself.
 */
#include "game/player/pickups/speed_boost.h"

#include "engine/scene/field_codec.h"
#include "game/player/flight/velocity_ai.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void SpeedBoost::OnTriggerEnter(engine::Collider&) {
  // The vehicle comes from the player, not from the collider, so it does not matter which part of
  // the helicopter made contact.
  PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  _velocityAI = vehicle ? vehicle->GetComponent<VelocityAI>() : nullptr;
  if (VelocityAI* speed = _velocityAI.TryGet()) speed->TemporaryBoost(amount, duration);
  object().Destroy();
}

void SpeedBoost::Describe(engine::Type<SpeedBoost>& type) {
  type.Field("duration", &SpeedBoost::duration).Field("amount", &SpeedBoost::amount);
}
REGISTER_COMPONENT(SpeedBoost, engine::Component);

}  // namespace game
