/*
 * Ends the work on a cargo ship once the last pursuer has left, and judges success by the cargo
 * that remains. OnEnable settles which ship is meant, and the obsolete test and the completion
 * routine then read that ship's live state.
 */
#include "game/enemies/targets/cargo_lift_objective_target.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void CargoLiftObjectiveTarget::Describe(engine::Type<CargoLiftObjectiveTarget>& type) {
  type.Field("cargoShip", &CargoLiftObjectiveTarget::cargoShip, "the own ship when empty");
}
REGISTER_COMPONENT(CargoLiftObjectiveTarget, AIObjectiveTarget);

void CargoLiftObjectiveTarget::OnEnable() {
  if (!cargoShip) cargoShip = GetComponent<CargoShip>();
  // Set before the base class's OnEnable runs, so that the base starts with this ship's slots and
  // not those of an earlier enable.
  if (const CargoShip* ship = cargoShip.TryGet()) slots = ship->loadingSlots;
  AIObjectiveTarget::OnEnable();
}

bool CargoLiftObjectiveTarget::IsObsolete() const {
  if (AIObjectiveTarget::IsObsolete()) return true;
  const CargoShip* ship = cargoShip.TryGet();
  return HasSunk(ship) || ship->cargoLevel <= 0 || ship->boardedByPirates();
}

engine::Routine CargoLiftObjectiveTarget::UpdateInProgressCustomCompletion() {
  while (!pursuers.empty()) co_await engine::NextFrame();
  const CargoShip* ship = cargoShip.TryGet();
  if (ship && ship->cargoLevel == 0) Completed();
  // Also after a completion: the lifters have gone, and listeners hear that the work stopped.
  Aborted();
}

}  // namespace game
