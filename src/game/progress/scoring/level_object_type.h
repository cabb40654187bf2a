#pragma once

// What a scored level object is to the level's statistics and the score.

#include "engine/scene/enum.h"

namespace game {

enum class LevelObjectType {
  Enemy = 0,
  SubEnemy = 1,
  Friendly = 2,
  Upgrade = 3,
  Credit = 4,
  DestructibleObject = 5,
  GenericLevelObject = 6,
  GameplayLogic = 7,
};
ENUM_NAMES(LevelObjectType, Enemy, SubEnemy, Friendly, Upgrade, Credit, DestructibleObject,
           GenericLevelObject, GameplayLogic);

}  // namespace game
