#pragma once

// A simpler lock zone: it collects the objects whose indicator frames overlap it and says
// whether any is inside, without choosing among them.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UiCollider;
}

namespace game {

class ScreenSpaceTargetLockTrigger : public engine::Component {
 public:
  bool targetLock = false;
  std::vector<engine::Ref<engine::SceneObject>> objectsWithinLockZone;

  void OnZoneEnter(engine::UiCollider& collider);
  void OnZoneExit(engine::UiCollider& collider);

  static void Describe(engine::Type<ScreenSpaceTargetLockTrigger>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
