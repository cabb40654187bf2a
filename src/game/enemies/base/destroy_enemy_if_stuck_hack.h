#pragma once

// A marker that enemy templates may carry; it does nothing.

#include "engine/scene/component.h"

namespace game {

class DestroyEnemyIfStuckHack : public engine::Component {
 public:
  static void Describe(engine::Type<DestroyEnemyIfStuckHack>& type);
};

}  // namespace game
