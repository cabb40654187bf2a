#pragma once

// What both pool managers keep: one pool per template, made on first need as a child of the
// manager's object, and the pool each instance came from, remembered for the instance's life.

#include <map>
#include <unordered_map>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "game/core/pools/object_pool.h"

namespace game {

class PoolRegistry {
 public:
  /// The template's pool, made under `owner` as "<template> Pool" when there is none.
  ObjectPool& PoolFor(engine::SceneObject& prefab, engine::SceneObject& owner);
  /// The pool an instance was handed out by, or null.
  ObjectPool* PoolOf(const engine::SceneObject& instance) const;
  void Remember(engine::SceneObject& instance, ObjectPool& pool);
  /// Takes a poolable instance back: into the pool it came from, or else into the pool (made
  /// under `owner` when needed) of the template that its `PrefabReference` names. False when
  /// neither is known, for the caller to destroy it.
  bool Recycle(engine::SceneObject& instance, engine::SceneObject& owner);

  std::map<engine::Ref<engine::SceneObject>, engine::Ref<ObjectPool>> prefab2pool;
  std::unordered_map<engine::Ref<engine::SceneObject>, engine::Ref<ObjectPool>> instance2pool;
};

}  // namespace game
