/*
 * Follows two optional links, from objective to ship, to give the binders inside a cut-scene the
 * object they aim at.
 */
#include "game/objectives/cutscenes/player_objective_cutscene.h"

#include "engine/scene/field_codec.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void PlayerObjectiveCutscene::Describe(engine::Type<PlayerObjectiveCutscene>& type) {
  type.Field("playerObjective", &PlayerObjectiveCutscene::playerObjective);
}
REGISTER_COMPONENT(PlayerObjectiveCutscene, IngameCutscene);

engine::SceneObject* PlayerObjectiveCutscene::CargoShipObject() const {
  const PlayerObjective* objective = playerObjective.TryGet();
  // An unset objective and an objective with no ship bound both end as null, which callers must
  // expect.
  const CargoShip* ship = objective ? objective->cargoShip.TryGet() : nullptr;
  return ship ? &ship->object() : nullptr;
}

}  // namespace game
