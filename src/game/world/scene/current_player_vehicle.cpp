/*
 * Follows references from the player manager to its current player and on to that player's
 * vehicle, and gives null as soon as one link is missing, so callers must check the result on each
 * use.
 */
#include "game/world/scene/current_player_vehicle.h"

#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"

namespace game {

engine::SceneObject* CurrentPlayerVehicle::Object() {
  const PlayerManager* players = PlayerManager::instance.TryGet();
  const PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
  return player ? player->currentVehicle.TryGet() : nullptr;
}

PlayerVehicle* CurrentPlayerVehicle::Vehicle() {
  const engine::SceneObject* vehicle = Object();
  return vehicle ? vehicle->GetComponent<PlayerVehicle>() : nullptr;
}

}  // namespace game
