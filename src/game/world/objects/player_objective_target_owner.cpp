/*
 * Registers a component that only holds a reference to an objective target, as a named field; it
 * has no behaviour of its own.
 */
#include "game/world/objects/player_objective_target_owner.h"

#include "engine/scene/field_codec.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

void PlayerObjectiveTargetOwner::Describe(engine::Type<PlayerObjectiveTargetOwner>& type) {
  type.Field("playerObjectiveTarget", &PlayerObjectiveTargetOwner::playerObjectiveTarget);
}
REGISTER_COMPONENT(PlayerObjectiveTargetOwner, engine::Component);

}  // namespace game
