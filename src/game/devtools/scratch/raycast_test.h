#pragma once

// A ray experiment: each frame it casts from its object towards its target's position (taken as
// a direction in the object's own frame) and logs what it hits.

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class RaycastTest : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> targetGameObject;
  std::uint32_t myLayerMask = ~0u;

  static void Describe(engine::Type<RaycastTest>& type);

 protected:
  void Update() override;
};

}  // namespace game
