#include "game/core/pools/object_pool.h"

#include "engine/content/code_added_types.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace game {

REGISTER_COMPONENT(ObjectPool, engine::Component);
// Each pool manager makes one per template it pools.
ADDED_BY_CODE(ObjectPool);

using engine::Ref;
using engine::SceneObject;

void ObjectPool::Enqueue(SceneObject& instance) {
  if (count_ == ring_.size()) {
    std::vector<Ref<SceneObject>> grown(std::max<std::size_t>(8, ring_.size() * 2));
    for (std::size_t i = 0; i < count_; ++i)
      grown[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    ring_ = std::move(grown);
    head_ = 0;
  }
  ring_[(head_ + count_) % ring_.size()] = Ref<SceneObject>(instance);
  ++count_;
}

Ref<SceneObject> ObjectPool::Dequeue() {
  Ref<SceneObject> taken = std::move(ring_[head_]);
  ring_[head_].Reset();
  head_ = (head_ + 1) % ring_.size();
  --count_;
  return taken;
}

SceneObject* ObjectPool::Instanciate(glm::vec3 position, glm::quat rotation,
                                     engine::Scene* joinScene) {
  engine::World& world = engine::World::Get();
  SceneObject* original = prefab.TryGet();
  if (count_ == 0) return original ? &world.Instantiate(*original, position, rotation) : nullptr;
  Ref<SceneObject> taken = Dequeue();
  SceneObject* instance = taken.TryGet();
  // Gone, or taken into use by someone else meanwhile: it cannot be handed out again. The new
  // instance in its place is handed out as a queued one would be, started before the caller
  // sets it up.
  if (!instance || instance->activeSelf()) {
    if (!original) return nullptr;
    instance = &world.Instantiate(*original, position, rotation);
  }
  instance->SetParent(nullptr);
  if (joinScene && instance->scene() != joinScene) instance->MoveToScene(*joinScene);
  instance->SetPositionAndRotation(position, rotation);
  instance->SnapPose();
  instance->SetActive(true);
  instance->Send("Start");
  return instance;
}

void ObjectPool::PreBuild(int count) {
  SceneObject* original = prefab.TryGet();
  if (!original) return;
  for (int i = 0; i < count; ++i) {
    SceneObject& instance =
        engine::World::Get().Instantiate(*original, original->position(), original->rotation());
    instance.SetActive(false);
    instance.SetParent(&object());
    Enqueue(instance);
  }
}

void ObjectPool::Recycle(SceneObject* obj) {
  if (!obj || obj->destroying()) return;
  if (!obj->activeSelf() && obj->parent() == &object()) return;  // queued already
  obj->SetActive(false);
  obj->Send("OnDestroy");
  obj->SetParent(&object(), true);
  Enqueue(*obj);
}

}  // namespace game
