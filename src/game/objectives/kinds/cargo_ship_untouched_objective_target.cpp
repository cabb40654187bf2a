/*
 * Rates a ship's cargo and hull at the moment its target completes, which needs both references
 * set.
 */
#include "game/objectives/kinds/cargo_ship_untouched_objective_target.h"

#include "engine/scene/field_codec.h"
#include "game/world/objects/destructible_object.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void CargoShipUntouchedObjectiveTarget::Describe(
    engine::Type<CargoShipUntouchedObjectiveTarget>& type) {
  type.Field("cargoShip", &CargoShipUntouchedObjectiveTarget::cargoShip)
      .Field("destructibleObject", &CargoShipUntouchedObjectiveTarget::destructibleObject);
}
REGISTER_COMPONENT(CargoShipUntouchedObjectiveTarget, PlayerObjectiveTarget);

void CargoShipUntouchedObjectiveTarget::Completed() {
  // Rated before the base call and only while unfinished, so a repeated call keeps the first
  // rating.
  if (!IsFinished()) CalculateScoreRating();
  PlayerObjectiveTarget::Completed();
}

void CargoShipUntouchedObjectiveTarget::CalculateScoreRating() {
  // Cargo level 100 with a returned health of 0.5 gives (1 + 0.5) * 0.5 = 0.75.
  scoreRating =
      (cargoShip->cargoLevel / 100 + destructibleObject->GetRemainingHealthPercentage()) * 0.5f;
}

}  // namespace game
