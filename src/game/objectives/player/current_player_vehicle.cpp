/*
 * Looks up the player's vehicle afresh on each call and caches nothing, so a vehicle change shows
 * at the next call and callers must be ready for null.
 */
#include "game/objectives/player/current_player_vehicle.h"

#include "engine/scene/scene_object.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"

namespace game {

engine::SceneObject* CurrentPlayerVehicleObject() {
  PlayerManager* players = PlayerManager::instance.TryGet();
  PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
  // Covers both a missing manager and a manager without a current player.
  if (!player) player = PlayerScript::instance.TryGet();
  return player ? player->currentVehicle.TryGet() : nullptr;
}

PlayerVehicle* CurrentPlayerVehicle() {
  engine::SceneObject* vehicle = CurrentPlayerVehicleObject();
  return vehicle ? vehicle->GetComponent<PlayerVehicle>() : nullptr;
}

}  // namespace game
