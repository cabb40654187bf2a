#pragma once

// Keeps its object on another: its world position, world rotation or local scale are copied
// from `constrainingTransform` every frame. A destructible object points the one on its
// destruction explosion at itself, so that the explosion follows it; once the explosion goes
// back to its pool it takes up its authored target again, so that its next life follows no
// wreck of the last one.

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
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Ref<engine::SceneObject> m_authoredTransform;
};

}  // namespace game
