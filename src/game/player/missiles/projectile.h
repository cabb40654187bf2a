#pragma once

// Marks an object as a projectile, for whoever needs to tell rounds from other objects.

#include "engine/scene/component.h"

namespace game {

class Projectile : public engine::Component {
 public:
  static void Describe(engine::Type<Projectile>& type);
};

}  // namespace game
