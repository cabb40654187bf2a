#pragma once

// Flashes an object's look briefly when it is hit: enemies, destructible objects and the
// player's helicopter carry one.
//
// Only what the world's objects call is declared here so far.

#include "engine/scene/component.h"

namespace game {

class FlashHit : public engine::Component {
 public:
  void FlashMe();
};

}  // namespace game
