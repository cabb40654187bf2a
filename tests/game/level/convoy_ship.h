#pragma once

// A cargo ship that test scenes can place, as the world's ships will be placed by content.

#include "engine/scene/type.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

class ConvoyShip : public CargoShip {
 public:
  static void Describe(engine::Type<ConvoyShip>& type);
};

}  // namespace game
