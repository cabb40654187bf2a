#pragma once

// An enemy that takes damage and can be destroyed.
//
// Only what the world's objects call is declared here so far.

#include "engine/scene/component.h"

namespace game {

class BasicEnemy : public engine::Component {
 public:
  void HitByCollision(int damage);
};

}  // namespace game
