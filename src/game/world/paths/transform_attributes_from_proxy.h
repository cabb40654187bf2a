#pragma once

// Carries the local pose of a proxy into the frame of an anchor each frame: an object animated
// at the world origin that must appear on a moving ship.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class TransformAttributesFromProxy : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  engine::Ref<engine::SceneObject> proxySource;
  engine::Ref<engine::SceneObject> anchor;

  static void Describe(engine::Type<TransformAttributesFromProxy>& type);

 protected:
  void LateUpdate() override;
};

}  // namespace game
