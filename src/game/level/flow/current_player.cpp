#include "game/level/flow/current_player.h"

#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"
#include "game/world/camera/follow_camera_script.h"

namespace game {

PlayerScript* CurrentPlayer() {
  // The registry's player manager is this one; it exists before the registry is bound.
  PlayerManager* players = PlayerManager::instance.TryGet();
  return players ? players->currentPlayer.TryGet() : nullptr;
}

PlayerVehicle* CurrentPlayerVehicle() {
  PlayerScript* player = CurrentPlayer();
  engine::SceneObject* vehicle = player ? player->currentVehicle.TryGet() : nullptr;
  return vehicle ? vehicle->GetComponent<PlayerVehicle>() : nullptr;
}

}  // namespace game

namespace game {

FollowCameraScript* PlayerFollowCamera() {
  PlayerScript* player = CurrentPlayer();
  engine::SceneObject* camera = player ? player->playerCamera.TryGet() : nullptr;
  return camera ? camera->GetComponent<FollowCameraScript>() : nullptr;
}

}  // namespace game
