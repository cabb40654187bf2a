/*
 * Picks the current controller each frame and gives it a speed, or a boost in the case of the
 * forward-follow one. Timed boosts work by raising `currentVelocity`, which the next update passes
 * on.
 */
#include "game/player/flight/velocity_ai.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

// Starting from the default on each enable drops what an earlier boost had added.
void VelocityAI::OnEnable() {
  currentVelocity = defaultVelocity;
  _playerVehicle = GetComponent<PlayerVehicle>();
}

void VelocityAI::Update() {
  PlayerVehicle* vehicle = _playerVehicle.TryGet();
  QLVehicleController* controller = vehicle ? vehicle->currentVehicleController.TryGet() : nullptr;
  if (!controller) return;
  const bool flown =
      vehicle->vehicleState == VehicleState::InGame &&
      vehicle->inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
  // Only the excess over the default is passed. With default and current 0.5 and multiplier 2 the
  // boost is 0.5; without booster it is 0. Returning here leaves the controller's own
  // `inputVelocity` untouched.
  if (auto* follow = dynamic_cast<PlayerForwardFollowScript*>(controller)) {
    const float boosted = boosterActivated ? boosterMultiplier * currentVelocity : currentVelocity;
    follow->velocityController.boost = flown ? boosted - defaultVelocity : 0;
    return;
  }
  if (!flown) {
    controller->inputVelocity = 0;
  } else if (!boosterActivated) {
    controller->inputVelocity = currentVelocity;
  } else {
    // Eases up by a fraction per frame: from 0.5 towards 1 at 0.25 gives 0.625. Switching the
    // booster off has no such easing.
    controller->inputVelocity += (boosterMultiplier * currentVelocity - controller->inputVelocity) *
                                 std::clamp(boosterSmoothLerp, 0.0f, 1.0f);
  }
}

void VelocityAI::TemporaryBoost(float amount, float duration) {
  currentVelocity += amount;
  StartRoutine(BoostTimer(duration));
}

engine::Routine VelocityAI::BoostTimer(float duration) {
  engine::log::Debug("Boost Timer starting");
  co_await engine::Seconds(duration);
  engine::log::Debug("Boost Timer Finished");
  currentVelocity = defaultVelocity;
}

void VelocityAI::Describe(engine::Type<VelocityAI>& type) {
  type.Field("defaultVelocity", &VelocityAI::defaultVelocity)
      .Field("boosterMultiplier", &VelocityAI::boosterMultiplier)
      .Field("boosterSmoothLerp", &VelocityAI::boosterSmoothLerp)
      .Operation("EnableBooster", &VelocityAI::EnableBooster)
      .Operation("DisableBooster", &VelocityAI::DisableBooster);
}
REGISTER_COMPONENT(VelocityAI, engine::Component);

}  // namespace game
