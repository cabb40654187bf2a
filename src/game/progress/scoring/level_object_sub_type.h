#pragma once

// A finer kind of scored level object; the HUD finds the escorted ship by `CargoShip`.

#include "engine/scene/enum.h"

namespace game {

enum class LevelObjectSubType { None = 0, CompoundEnemy = 1, SubEnemy = 2, CargoShip = 3 };
ENUM_NAMES(LevelObjectSubType, None, CompoundEnemy, SubEnemy, CargoShip);

}  // namespace game
