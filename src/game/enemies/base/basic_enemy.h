#pragma once

// A pirate boat: an enemy with nothing of its own beyond the common base.

#include "game/enemies/base/enemy_base_class.h"

namespace game {

class BasicEnemy : public EnemyBaseClass {
 public:
  static void Describe(engine::Type<BasicEnemy>& type);
};

}  // namespace game
