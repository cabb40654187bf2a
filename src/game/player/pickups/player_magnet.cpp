/*
 * Moves a pick-up a fixed share of the way to the player's vehicle on each frame it is in range.
 */
#include "game/player/pickups/player_magnet.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "game/player/player_script.h"

namespace game {

void PlayerMagnet::Start() {
  _playerVehicleTransform = PlayerScript::CurrentPlayerVehicleObject();
  _activationDistanceSquare = activationDistance * activationDistance;
}

void PlayerMagnet::Update() {
  const engine::SceneObject* vehicle = _playerVehicleTransform.TryGet();
  if (!vehicle) return;
  const glm::vec3 offset = vehicle->position() - object().position();
  // Comparing squares avoids a square root: a range of 50 is tested as 2500.
  if (glm::dot(offset, offset) >= _activationDistanceSquare) return;
  // The clamp prevents overshooting. With 0.5 and a vehicle at rest, a gap of 40 units shrinks to
  // 20, then 10.
  object().SetPosition(object().position() +
                       offset * std::clamp(positionInterpolation, 0.0f, 1.0f));
}

void PlayerMagnet::Describe(engine::Type<PlayerMagnet>& type) {
  type.Field("positionInterpolation", &PlayerMagnet::positionInterpolation)
      .Field("activationDistance", &PlayerMagnet::activationDistance);
}
REGISTER_COMPONENT(PlayerMagnet, engine::Component);

}  // namespace game
