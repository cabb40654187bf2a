#pragma once

// The helicopter's targeting: which object the player has locked on to.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class TargetingProperties;

class PlayerTargeting : public engine::Component {
 public:
  /// The targeting properties of the locked object; none while nothing is locked.
  engine::Ref<TargetingProperties> targetProperties;
};

}  // namespace game
