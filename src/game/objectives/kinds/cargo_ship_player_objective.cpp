/*
 * Binds the objective to one ship of the mission above it, picked by index, and can add that
 * ship's named target to the objective's own list.
 */
#include "game/objectives/kinds/cargo_ship_player_objective.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void CargoShipPlayerObjective::Describe(engine::Type<CargoShipPlayerObjective>& type) {
  type.Field("objectiveTargetIsOnCargoShip",
             &CargoShipPlayerObjective::objectiveTargetIsOnCargoShip)
      .Field("cargoShipNumber", &CargoShipPlayerObjective::cargoShipNumber,
             "index into the convoy's ships")
      .Field("objectiveTargetName", &CargoShipPlayerObjective::objectiveTargetName);
}
REGISTER_COMPONENT(CargoShipPlayerObjective, PlayerObjective);

void CargoShipPlayerObjective::CustomInitialization() {
  const PirateAttackMission* mission = object().GetComponentInParent<PirateAttackMission>();
  // No mission counts as no ships, so the range check rejects every index and also guards the
  // mission pointer used after it.
  const int count = mission ? static_cast<int>(mission->cargoShips.size()) : 0;
  // With three ships, 0 to 2 pass, while 3 is logged and leaves the ship as it was.
  if (cargoShipNumber < 0 || cargoShipNumber >= count) {
    engine::log::Error("CargoShipPlayerObjective on {}: the convoy has no ship {}", name(),
                       cargoShipNumber);
    return;
  }
  cargoShip = mission->cargoShips[cargoShipNumber];
  if (!objectiveTargetIsOnCargoShip || !cargoShip) return;
  if (PlayerObjectiveTarget* target = cargoShip->GetPlayerObjectiveByName(objectiveTargetName)) {
    // The target goes behind those already listed; a name the ship does not know adds nothing.
    objectiveTargets.emplace_back(target);
  }
}

}  // namespace game
