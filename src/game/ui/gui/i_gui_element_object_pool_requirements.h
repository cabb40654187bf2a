#pragma once

// Implemented by a component that creates interface elements during play (target markers, HUD
// indicators, floating texts): it names the templates and counts of the UI element pool to
// build before play, so that a level's set-up can build them.

#include <vector>

#include "game/level/objects/spawn_object_data.h"

namespace game {

class IGUIElementObjectPoolRequirements {
 public:
  virtual ~IGUIElementObjectPoolRequirements() = default;
  virtual std::vector<SpawnObjectData> UIElementObjectPoolRequirements() const = 0;
};

}  // namespace game
