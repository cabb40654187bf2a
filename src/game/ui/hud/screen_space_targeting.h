#pragma once

// The lock zone of the aiming HUD: it says whether an object is inside the zone and which one
// is closest. Player targeting reads it once per physics step.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ScreenSpaceTargeting : public engine::Component {
 public:
  bool targetLock = false;  ///< An object is inside the lock zone.
  /// The closest object inside the zone; it carries `TargetingProperties`.
  engine::Ref<engine::SceneObject> closestObject;
};

}  // namespace game
