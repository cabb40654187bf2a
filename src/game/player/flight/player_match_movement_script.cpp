/*
 * Moves this object along with the one named "PlayerVehicle", looked up once at the start, and
 * turns it with or towards that object. Position comes first in each step, because the look-at
 * then works from the new place.
 */
#include "game/player/flight/player_match_movement_script.h"

#include <algorithm>

#include "engine/math/rotation.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"

namespace game {

void PlayerMatchMovementScript::Start() {
  objectToFollow = engine::World::Get().Find("PlayerVehicle");
  objectToFollowTransform = objectToFollow;
}

void PlayerMatchMovementScript::PhysicsStep() {
  const engine::SceneObject* followed = objectToFollowTransform.TryGet();
  if (!followed) return;
  engine::SceneObject& self = object();
  cameraTargetPosition = followed->TransformPoint(cameraOffsetPosition);
  // Unlocked, a share of the gap is closed each step: at 0.1 a gap of 10 shrinks to 9, then 8.1.
  if (lockGameObjectPosition)
    self.SetPosition(cameraTargetPosition);
  else
    self.SetPosition(self.position() + (cameraTargetPosition - self.position()) *
                                           std::clamp(distanceInterpolation, 0.0f, 1.0f));
  if (lockGameObjectRotation) {
    self.SetRotation(followed->rotation());
  } else {
    // Only the up direction of this blend is used. The view direction comes from the look-at
    // point, so `rotationInterpolation` sets how quickly the followed object's bank is taken over.
    const glm::quat q = engine::Slerp(self.rotation(), followed->rotation(), rotationInterpolation);
    self.LookAt(followed->TransformPoint(cameraLookAtOffsetPosition), q * glm::vec3(0, 1, 0));
  }
}

void PlayerMatchMovementScript::Describe(engine::Type<PlayerMatchMovementScript>& type) {
  type.Field("lockGameObjectPosition", &PlayerMatchMovementScript::lockGameObjectPosition)
      .Field("lockGameObjectRotation", &PlayerMatchMovementScript::lockGameObjectRotation)
      .Field("cameraOffsetPosition", &PlayerMatchMovementScript::cameraOffsetPosition)
      .Field("cameraLookAtOffsetPosition", &PlayerMatchMovementScript::cameraLookAtOffsetPosition)
      .Field("distanceInterpolation", &PlayerMatchMovementScript::distanceInterpolation)
      .Field("rotationInterpolation", &PlayerMatchMovementScript::rotationInterpolation)
      .Field("rotationDifferenceDegrees", &PlayerMatchMovementScript::rotationDifferenceDegrees);
}
REGISTER_COMPONENT(PlayerMatchMovementScript, QLVehicleController);

}  // namespace game
