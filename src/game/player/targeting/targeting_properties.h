#pragma once

// Whether the player's targeting may pick an object, and whether it can be destroyed.
//
// Only what the world's objects use is declared here so far.

#include "engine/scene/component.h"

namespace game {

class TargetingProperties : public engine::Component {
 public:
  bool targetIsActive = true;
  bool targetIsDestructible = true;
};

}  // namespace game
