#include "game/core/pools/pool_registry.h"

#include "engine/scene/world.h"
#include "game/core/pools/prefab_reference.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

ObjectPool& PoolRegistry::PoolFor(SceneObject& prefab, SceneObject& owner) {
  auto found = prefab2pool.find(Ref<SceneObject>(prefab));
  if (found != prefab2pool.end())
    if (ObjectPool* pool = found->second.TryGet()) return *pool;
  SceneObject& holder = engine::World::Get().CreateObject(prefab.name() + " Pool", &owner);
  auto& pool = holder.AddComponent<ObjectPool>();
  pool.SetPrefab(Ref<SceneObject>(prefab));
  prefab2pool[Ref<SceneObject>(prefab)] = Ref<ObjectPool>(pool);
  return pool;
}

ObjectPool* PoolRegistry::PoolOf(const SceneObject& instance) const {
  auto found = instance2pool.find(Ref<SceneObject>(const_cast<SceneObject&>(instance)));
  return found == instance2pool.end() ? nullptr : found->second.TryGet();
}

void PoolRegistry::Remember(SceneObject& instance, ObjectPool& pool) {
  // An instance keeps its pool for life; handing it out again finds the entry and adds nothing.
  const auto [entry, added] =
      instance2pool.try_emplace(Ref<SceneObject>(instance), Ref<ObjectPool>(pool));
  if (!added) return;
  // Instances destroyed with their level never come back: forget them as new ones arrive, so
  // that the table holds only the living.
  std::erase_if(instance2pool, [](const auto& remembered) { return !remembered.first.TryGet(); });
}

bool PoolRegistry::Recycle(SceneObject& instance, SceneObject& owner) {
  if (ObjectPool* pool = PoolOf(instance)) {
    pool->Recycle(&instance);
    return true;
  }
  const PrefabReference* reference = instance.GetComponent<PrefabReference>();
  SceneObject* prefab = reference ? reference->prefabRef.TryGet() : nullptr;
  if (!prefab) return false;
  PoolFor(*prefab, owner).Recycle(&instance);
  return true;
}

}  // namespace game
