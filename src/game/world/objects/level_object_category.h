#pragma once

// What kind of thing a level object is: it decides the folder of the level's object tree that
// the object is filed under while it is in use.

#include "engine/scene/enum.h"

namespace game {

enum class LevelObjectCategory {
  Undefined = 0,
  Projectile = 1,
  VFX = 2,
  Enemy = 3,
  DestructibleObject = 4,
  BasedOnGamePlayStats = 5,
  Cutscene = 6,
  Notifications = 7,
};
ENUM_NAMES(LevelObjectCategory, Undefined, Projectile, VFX, Enemy, DestructibleObject,
           BasedOnGamePlayStats, Cutscene, Notifications);

}  // namespace game
