/*
 * Serves object creation and destruction from one pool per template, falling back to plain
 * instantiation and destruction. CreatePooled picks a pool by the template's flag and has the
 * registry remember it for the instance; InternalDestroy later asks the registry for that pool.
 * The static calls go through one shared manager, found or made on demand, and destruction does
 * nothing once the quit flag is set.
 */
#include "game/core/pools/object_pool_manager.h"

#include "engine/scene/world.h"
#include "game/core/pools/poolable_game_object.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

REGISTER_COMPONENT(ObjectPoolManager, engine::Component);

namespace {

// Only level objects come back into this manager's pools. The level-object class is named, not
// linked, so the pools stand without the world objects' code.
bool IsPooledLevelObject(const SceneObject& obj) {
  // While no class of that name is registered nothing counts as a level object, so whatever is
  // returned is destroyed.
  const engine::TypeInfo* levelObject = engine::TypeInfo::Find("LevelObjectBaseClass");
  if (!levelObject) return false;
  for (engine::Component* component : obj.components()) {
    if (!component->type().IsA(*levelObject)) continue;
    const auto* poolable = dynamic_cast<const PoolableGameObject*>(component);
    // The first level-object component decides; later ones are not looked at.
    return poolable && poolable->poolingEnabled;
  }
  return false;
}

}  // namespace

void ObjectPoolManager::OnCreate() {
  // A second manager leaves the first one registered.
  if (!instance) instance = Ref<ObjectPoolManager>(this);
  // A manager made after a quit belongs to a new game.
  isShuttingDown = false;
}

void ObjectPoolManager::OnQuit() {
  instance.Reset();
  isShuttingDown = true;
}

ObjectPoolManager& ObjectPoolManager::Instance() {
  // The reference comes first, then a search of the world, and a new manager only when both fail.
  if (ObjectPoolManager* existing = instance.TryGet()) return *existing;
  engine::World& world = engine::World::Get();
  if (ObjectPoolManager* found = world.FindObjectOfType<ObjectPoolManager>()) {
    instance = Ref<ObjectPoolManager>(found);
    return *found;
  }
  auto& made = world.CreateObject("ObjectPoolManager").AddComponent<ObjectPoolManager>();
  instance = Ref<ObjectPoolManager>(made);
  return made;
}

SceneObject* ObjectPoolManager::CreatePooled(SceneObject& prefab) {
  return CreatePooled(prefab, prefab.position(), prefab.rotation());
}

SceneObject* ObjectPoolManager::CreatePooled(SceneObject& prefab, glm::vec3 pos, glm::quat rot) {
  const PoolableGameObject* poolable = prefab.GetComponent<PoolableGameObject>();
  engine::World& world = engine::World::Get();
  if (!poolable || !poolable->poolingEnabled || disablePooling) {
    if (isShuttingDown) return nullptr;
    return &world.Instantiate(prefab, pos, rot);
  }
  ObjectPoolManager& manager = Instance();
  ObjectPool& pool = manager.pools_.PoolFor(prefab, manager.object());
  if (isShuttingDown) return nullptr;
  SceneObject* made = pool.Instanciate(pos, rot, world.activeScene());
  // Without this entry a return would depend on the instance carrying a PrefabReference.
  if (made) manager.pools_.Remember(*made, pool);
  return made;
}

void ObjectPoolManager::PrebuildPool(SceneObject& prefab, int count) {
  const PoolableGameObject* poolable = prefab.GetComponent<PoolableGameObject>();
  if (poolable && !poolable->poolingEnabled) return;
  pools_.PoolFor(prefab, object()).PreBuild(count);
}

void ObjectPoolManager::DestroyPooled(SceneObject* obj) {
  if (isShuttingDown) return;
  Instance().InternalDestroy(obj);
}

void ObjectPoolManager::DestroyPooled(SceneObject* obj, float delay) {
  if (isShuttingDown) return;
  ObjectPoolManager& manager = Instance();
  // The routine holds a Ref, not the bare pointer, because the object may be destroyed during the
  // wait; TryGet then gives null and InternalDestroy returns.
  manager.StartRoutine(manager.DestroyLater(Ref<SceneObject>(obj), delay));
}

engine::Routine ObjectPoolManager::DestroyLater(Ref<SceneObject> obj, float delay) {
  co_await engine::Seconds(delay);
  co_await engine::EndOfFrame();
  // Tested again because the game may have begun to quit during the wait.
  if (!isShuttingDown) InternalDestroy(obj.TryGet());
}

void ObjectPoolManager::InternalDestroy(SceneObject* obj) {
  if (!obj) return;
  // Recycle is tried only for poolable level objects, and its false, when neither pool nor
  // template is known, leads to Destroy.
  if (IsPooledLevelObject(*obj) && pools_.Recycle(*obj, object())) return;
  obj->Destroy();
}

}  // namespace game
