#pragma once

// A cargo ship as the target of pirate helicopters that lift its crates.

#include "engine/scene/ref.h"
#include "game/enemies/targets/ai_objective_target.h"

namespace game {

class CargoShip;

class CargoLiftObjectiveTarget : public AIObjectiveTarget {
 public:
  engine::Ref<CargoShip> cargoShip;  ///< The ship on the same object when not authored.
};

}  // namespace game
