#include "game/objectives/kinds/stay_alive_objective_target.h"

#include "engine/scene/scene_object.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void StayAliveObjectiveTarget::Describe(engine::Type<StayAliveObjectiveTarget>&) {}
REGISTER_COMPONENT(StayAliveObjectiveTarget, PlayerObjectiveTarget);

void StayAliveObjectiveTarget::Completed() {
  // A finished target keeps its rating: completing it again changes nothing.
  if (IsFinished()) return;
  if (const PlayerVehicle* vehicle = object().GetComponent<PlayerVehicle>()) {
    // Health as a fraction of the full points; a vehicle without points has nothing to lose.
    const float full = static_cast<float>(vehicle->maximumHealthPoints);
    scoreRating = full > 0 ? std::clamp(vehicle->currentHealthPoints / full, 0.0f, 1.0f) : 1.0f;
  }
  PlayerObjectiveTarget::Completed();
}

}  // namespace game
