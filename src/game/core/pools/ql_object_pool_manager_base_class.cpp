/*
 * Creates and takes back instances for a manager that owns its own pool registry, asking the
 * IPoolableGameObject interface whether to pool. CreatePooled records each pooled instance's pool,
 * which InternalDestroy relies on to return it. Both DestroyPooled overloads end in
 * InternalDestroy, the delayed one by way of a routine.
 */
#include "game/core/pools/ql_object_pool_manager_base_class.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/pools/i_poolable_game_object.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

void QLObjectPoolManagerBaseClass::Describe(engine::Type<QLObjectPoolManagerBaseClass>& type) {
  type.Field("disablePooling", &QLObjectPoolManagerBaseClass::disablePooling,
             "make plain instances");
}
REGISTER_COMPONENT(QLObjectPoolManagerBaseClass, SubsystemBehaviour);

SceneObject* QLObjectPoolManagerBaseClass::CreatePooled(SceneObject& prefab) {
  return CreatePooled(prefab, prefab.position(), prefab.rotation());
}

SceneObject* QLObjectPoolManagerBaseClass::CreatePooled(SceneObject& prefab, glm::vec3 pos,
                                                        glm::quat rot) {
  const IPoolableGameObject* poolable = prefab.GetComponent<IPoolableGameObject>();
  // Each of these three conditions alone gives a plain instance, which is not entered in the
  // registry.
  if (!poolable || !poolable->ShouldPool() || disablePooling) {
    if (isShuttingDown) return nullptr;
    return &engine::World::Get().Instantiate(prefab, pos, rot);
  }
  ObjectPool& pool = pools_.PoolFor(prefab, object());
  if (isShuttingDown) return nullptr;
  SceneObject* instance = pool.Instanciate(pos, rot);
  // Handing out a reused instance finds its entry already there, so this is harmless to repeat.
  if (instance) pools_.Remember(*instance, pool);
  return instance;
}

void QLObjectPoolManagerBaseClass::PrebuildPool(SceneObject& prefab, int count) {
  const IPoolableGameObject* poolable = prefab.GetComponent<IPoolableGameObject>();
  if (!poolable) {
    engine::log::Error("QLObjectPoolManager: {} No IPoolableGameObject interface on {}",
                       object().name(), prefab.name());
    return;
  }
  if (!poolable->ShouldPool()) {
    engine::log::Info("ObjectPoolManager.PrebuildPool Skipping: {}", prefab.name());
    return;
  }
  pools_.PoolFor(prefab, object()).PreBuild(count);
}

void QLObjectPoolManagerBaseClass::DestroyPooled(SceneObject* obj) {
  if (isShuttingDown) return;
  InternalDestroy(obj);
}

void QLObjectPoolManagerBaseClass::DestroyPooled(SceneObject* obj, float delay) {
  if (isShuttingDown) return;
  // A Ref survives the wait where a bare pointer could dangle: if the object is destroyed first,
  // TryGet gives null and nothing happens.
  StartRoutine(DestroyLater(Ref<SceneObject>(obj), delay));
}

engine::Routine QLObjectPoolManagerBaseClass::DestroyLater(Ref<SceneObject> obj, float delay) {
  co_await engine::Seconds(delay);
  co_await engine::EndOfFrame();
  // A quit during the delay cancels the return.
  if (!isShuttingDown) InternalDestroy(obj.TryGet());
}

void QLObjectPoolManagerBaseClass::InternalDestroy(SceneObject* obj) {
  if (!obj) return;
  const IPoolableGameObject* poolable = obj->GetComponent<IPoolableGameObject>();
  // The flag is read at return time, from the instance and not its template. An instance whose
  // flag is off is destroyed even if a pool handed it out.
  if (poolable && poolable->ShouldPool() && pools_.Recycle(*obj, object())) return;
  obj->Destroy();
}

// The flag is static, so one manager's quit stops creation and destruction in all managers built
// on this class.
void QLObjectPoolManagerBaseClass::OnQuit() { isShuttingDown = true; }

}  // namespace game
