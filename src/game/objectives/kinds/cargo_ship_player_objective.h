#pragma once

// An objective about one ship of the convoy: when it starts it binds itself to that ship and,
// when asked, takes up the ship's own objective target of a given name.

#include <string>

#include "game/objectives/objectives/player_objective.h"

namespace game {

class CargoShipPlayerObjective : public PlayerObjective {
 public:
  bool objectiveTargetIsOnCargoShip = false;
  int cargoShipNumber = 0;  ///< Index into the convoy mission's ships.
  std::string objectiveTargetName;

  static void Describe(engine::Type<CargoShipPlayerObjective>& type);

 protected:
  void CustomInitialization() override;
};

}  // namespace game
