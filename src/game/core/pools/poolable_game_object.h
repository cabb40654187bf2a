#pragma once

// Marks a template as poolable: its instances are taken from and returned to a pool. The base of
// every level object. `poolingEnabled` must be set on each pooled template.

#include "engine/scene/component.h"
#include "game/core/pools/i_poolable_game_object.h"

namespace game {

class PoolableGameObject : public engine::Component, public IPoolableGameObject {
 public:
  bool poolingEnabled = false;

  bool ShouldPool() const override { return poolingEnabled; }
  engine::SceneObject& gameObject() const override { return object(); }

  static void Describe(engine::Type<PoolableGameObject>& type);
};

}  // namespace game
