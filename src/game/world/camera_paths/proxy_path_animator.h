#pragma once

// A camera-path animator that moves its object along an authored path relative to an outside
// target.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ProxyPathAnimator : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> externalTargetTransform;  ///< The path follows this object.
};

}  // namespace game
