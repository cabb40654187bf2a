#pragma once

// A target that a ship comes through unharmed: on completion it rates the cargo left on board
// and the hull's health, half each.

#include "engine/scene/ref.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

class CargoShip;
class DestructibleObject;

class CargoShipUntouchedObjectiveTarget : public PlayerObjectiveTarget {
 public:
  engine::Ref<CargoShip> cargoShip;
  engine::Ref<DestructibleObject> destructibleObject;  ///< The ship's hull.

  void Completed() override;
  void CalculateScoreRating();

  static void Describe(engine::Type<CargoShipUntouchedObjectiveTarget>& type);
};

}  // namespace game
