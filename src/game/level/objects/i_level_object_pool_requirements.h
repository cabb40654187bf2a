#pragma once

// Implemented by a component that creates level objects during play (a launcher, an attack wave,
// an explosion): it names the templates and counts that the level should pool before play.

#include <vector>

#include "game/level/objects/spawn_object_data.h"

namespace game {

class ILevelObjectPoolRequirements {
 public:
  virtual ~ILevelObjectPoolRequirements() = default;
  virtual std::vector<SpawnObjectData> LevelObjectPoolRequirements() const = 0;
};

}  // namespace game
