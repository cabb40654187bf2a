#pragma once

// Put on hazards such as icebergs: every collision applies a fixed damage to the other body,
// chosen by that body's tag: destructible objects and cargo ships, the player's helicopter, or
// enemies, each of which can be left out.

#include "engine/scene/component.h"

namespace game {

class CollisionDamage : public engine::Component {
 public:
  int amount = 0;  ///< Damage per collision.
  bool includeDestructibleObjects = true;
  bool includeEnemies = true;
  bool includePlayer = true;

  static void Describe(engine::Type<CollisionDamage>& type);

 protected:
  void OnContactEnter(const engine::Contact& contact) override;
};

}  // namespace game
