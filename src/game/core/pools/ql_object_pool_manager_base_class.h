#pragma once

// The base of the two pool managers of the game: the level's object factory and the interface's
// element factory. It keeps one pool per template and remembers which pool each instance came
// from; templates whose `IPoolableGameObject` says so are pooled, everything else is made and
// destroyed plainly.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/routine.h"
#include "game/core/pools/pool_registry.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class QLObjectPoolManagerBaseClass : public SubsystemBehaviour {
 public:
  bool disablePooling = false;  ///< Make plain instances.
  /// Set when the game quits; a pool manager made afterwards, in a new game, clears it again.
  static inline bool isShuttingDown = false;

  QLObjectPoolManagerBaseClass() { isShuttingDown = false; }

  /// At the template's own pose.
  engine::SceneObject* CreatePooled(engine::SceneObject& prefab);
  /// A pooled instance when the template is poolable; else a plain one. None while quitting.
  virtual engine::SceneObject* CreatePooled(engine::SceneObject& prefab, glm::vec3 pos,
                                            glm::quat rot);
  /// Adds `count` inactive instances to the template's pool.
  virtual void PrebuildPool(engine::SceneObject& prefab, int count);
  /// Back to its pool, or destroyed when it is not poolable; nothing while quitting.
  void DestroyPooled(engine::SceneObject* obj);
  /// The same after `delay` game seconds and the end of that frame.
  void DestroyPooled(engine::SceneObject* obj, float delay);
  void EnqueueForDestruction(engine::SceneObject*) {}

  PoolRegistry& pools() { return pools_; }

  static void Describe(engine::Type<QLObjectPoolManagerBaseClass>& type);

 protected:
  void OnQuit() override;

 private:
  engine::Routine DestroyLater(engine::Ref<engine::SceneObject> obj, float delay);
  void InternalDestroy(engine::SceneObject* obj);

  PoolRegistry pools_;
};

}  // namespace game
