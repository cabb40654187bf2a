/*
 * Looks up the current player's targeting and compares its locked properties with a given set by
 * identity.
 */
#include "game/objectives/kinds/target_lock.h"

#include "engine/scene/scene_object.h"
#include "game/player/player_script.h"
#include "game/player/targeting/player_targeting.h"

namespace game {

PlayerTargeting* CurrentPlayerTargeting() {
  engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject();
  return vehicle ? vehicle->GetComponent<PlayerTargeting>() : nullptr;
}

bool IsLockedOn(const PlayerTargeting* targeting, const TargetingProperties* properties) {
  // The null tests keep an empty lock from matching missing properties.
  return targeting && properties && targeting->targetProperties.TryGet() == properties;
}

}  // namespace game
