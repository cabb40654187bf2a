#pragma once

// Keeps its object on another: its world position, world rotation or local scale are copied
// from `constrainingTransform` every frame. A destructible object points the one on its
// destruction explosion at itself, so that the explosion follows it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ConstrainToTransform : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> constrainingTransform;
  bool position = true;
  bool rotation = true;
  bool scale = false;

  static void Describe(engine::Type<ConstrainToTransform>& type);

 protected:
  void Update() override;
};

}  // namespace game
