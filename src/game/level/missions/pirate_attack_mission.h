#pragma once

// The mission of a convoy level: pirates attack the cargo ships that sail under "Convoy".

#include <vector>

#include "engine/scene/ref.h"
#include "game/level/missions/mission.h"

namespace game {

class CargoShip;

class PirateAttackMission : public Mission {
 public:
  /// The convoy's ships, in order, found under "Convoy" at level set-up.
  std::vector<engine::Ref<CargoShip>> cargoShips;
  /// The ships still carrying cargo.
  std::vector<engine::Ref<CargoShip>> _cargoShipsWithCargo;
};

}  // namespace game
