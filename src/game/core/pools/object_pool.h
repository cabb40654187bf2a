#pragma once

// The pool of one template: a first-in first-out queue of inactive instances, kept as children of
// the pool's object. Taking one out activates it and sends it "Start"; returning one deactivates
// it and sends it "OnDestroy", so components written for one-shot objects work unchanged.
// Handing out and taking back allocate nothing once the queue has grown to its size.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Scene;
}

namespace game {

class ObjectPool : public engine::Component {
 public:
  const engine::Ref<engine::SceneObject>& Prefab() const { return prefab; }
  void SetPrefab(engine::Ref<engine::SceneObject> template_) { prefab = std::move(template_); }
  int Count() const { return static_cast<int>(count_); }

  /// The oldest queued instance at that pose, or a new one when none can be used. A root it
  /// becomes joins `joinScene` when given.
  engine::SceneObject* Instanciate(glm::vec3 position, glm::quat rotation,
                                   engine::Scene* joinScene = nullptr);
  void PreBuild(int count);
  /// Deactivates and queues it; one already queued here is left as it is.
  void Recycle(engine::SceneObject* obj);

  engine::Ref<engine::SceneObject> prefab;

 private:
  void Enqueue(engine::SceneObject& instance);
  engine::Ref<engine::SceneObject> Dequeue();

  // A ring of queued instances; it grows only when full.
  std::vector<engine::Ref<engine::SceneObject>> ring_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace game
