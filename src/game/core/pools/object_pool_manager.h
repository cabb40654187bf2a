#pragma once

// The process-wide pool manager, reached through static operations and made on first use. It
// pools templates whose `PoolableGameObject` has `poolingEnabled`, and takes back only level
// objects; anything else returned to it is destroyed. An instance it hands out joins the active
// scene, so that it goes with the level.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/pools/pool_registry.h"

namespace game {

class ObjectPoolManager : public engine::Component {
 public:
  static inline engine::Ref<ObjectPoolManager> instance;
  static inline bool disablePooling = false;
  static inline bool isShuttingDown = false;

  // A world that makes a pool manager has not begun to quit, even when an earlier world of the
  // same process (a test before this one) has.
  ObjectPoolManager() { isShuttingDown = false; }

  /// The one in the scenes, or a new object "ObjectPoolManager" carrying it.
  static ObjectPoolManager& Instance();
  static engine::SceneObject* CreatePooled(engine::SceneObject& prefab);
  static engine::SceneObject* CreatePooled(engine::SceneObject& prefab, glm::vec3 pos,
                                           glm::quat rot);
  void PrebuildPool(engine::SceneObject& prefab, int count);
  static void DestroyPooled(engine::SceneObject* obj);
  static void DestroyPooled(engine::SceneObject* obj, float delay);
  static void EnqueueForDestruction(engine::SceneObject*) {}

  PoolRegistry& pools() { return pools_; }

 protected:
  void OnCreate() override;
  void OnQuit() override;

 private:
  engine::Routine DestroyLater(engine::Ref<engine::SceneObject> obj, float delay);
  void InternalDestroy(engine::SceneObject* obj);

  PoolRegistry pools_;
};

}  // namespace game
