/*
 * Follows the current player to its camera object and that object's FollowCameraScript; a gap at
 * any step gives null.
 */
#include "game/level/flow/current_player.h"

#include "game/player/player_script.h"
#include "game/world/camera/follow_camera_script.h"

namespace game {

FollowCameraScript* PlayerFollowCamera() {
  PlayerScript* player = PlayerScript::CurrentPlayer();
  engine::SceneObject* camera = player ? player->playerCamera.TryGet() : nullptr;
  return camera ? camera->GetComponent<FollowCameraScript>() : nullptr;
}

}  // namespace game
