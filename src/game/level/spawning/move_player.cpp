/*
 * On enabling, places the current player's helicopter at the marker's pose, resets its controller,
 * freezes its body and resets the follow camera. Without a helicopter or a marker it stops after
 * storing the vehicle reference.
 */
#include "game/level/spawning/move_player.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "game/level/flow/current_player.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/camera/follow_camera_script.h"

namespace game {

void MovePlayer::Describe(engine::Type<MovePlayer>& type) {
  type.Field("targetPosition", &MovePlayer::targetPosition, "the marker the helicopter goes to");
}
REGISTER_COMPONENT(MovePlayer, engine::Component);

void MovePlayer::OnEnable() {
  _playerVehicle = PlayerScript::CurrentPlayerVehicle();
  PlayerVehicle* vehicle = _playerVehicle.TryGet();
  engine::SceneObject* target = targetPosition.TryGet();
  if (!vehicle || !target) return;
  _playerVehicleRigidbody = vehicle->GetComponent<engine::RigidBody>();
  vehicle->SpawnPlayerVehicle(target->position(), target->rotation());
  vehicle->ResetVehicleController();
  // Nothing in this component lifts the freeze again, not even disabling it, so the helicopter
  // stays held until other code releases the axes.
  if (engine::RigidBody* body = _playerVehicleRigidbody.TryGet()) {
    body->SetFreezePosition(true, true, true);
    body->SetFreezeRotation(true, true, true);
  }
  if (FollowCameraScript* camera = PlayerFollowCamera()) camera->ResetCameraRig(true, true, true);
}

}  // namespace game
