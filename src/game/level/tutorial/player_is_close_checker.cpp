/*
 * Keeps one flag current from trigger enter and exit events, ignoring colliders outside the player
 * vehicle's layer. `FollowMeWaypoint` reads the flag when it polls for a check-in.
 */
#include "game/level/tutorial/player_is_close_checker.h"

#include "engine/physics/collider.h"

namespace game {

void PlayerIsCloseChecker::Describe(engine::Type<PlayerIsCloseChecker>&) {}
REGISTER_COMPONENT(PlayerIsCloseChecker, engine::Component);

void PlayerIsCloseChecker::OnTriggerEnter(engine::Collider& other) {
  if (other.layer() == kPlayerVehicleLayer) playerIsClose = true;
}

void PlayerIsCloseChecker::OnTriggerExit(engine::Collider& other) {
  if (other.layer() == kPlayerVehicleLayer) playerIsClose = false;
}

}  // namespace game
