#pragma once

// Spawns a level object at the world origin when a body enters its trigger volume, then waits
// out a cool-down before it spawns again; with `singleUse` it spawns once for its whole life.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class InstantiateLevelObjectTrigger : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> prefab;
  float coolDownDuration = 0;  ///< Game seconds.
  bool singleUse = false;

  bool coolDownInProgress() const { return _coolDownInProgress; }

  static void Describe(engine::Type<InstantiateLevelObjectTrigger>& type);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine CoolDown();

  bool _coolDownInProgress = false;
};

}  // namespace game
