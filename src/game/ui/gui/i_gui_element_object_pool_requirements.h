#pragma once

// What a component needs of the UI element pool, so that a level's set-up can build it before
// play.

#include <vector>

#include "game/core/pools/spawn_object_data.h"

namespace game {

class IGUIElementObjectPoolRequirements {
 public:
  virtual ~IGUIElementObjectPoolRequirements() = default;
  virtual std::vector<SpawnObjectData> UIElementObjectPoolRequirements() const = 0;
};

}  // namespace game
