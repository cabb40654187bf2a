#pragma once

// Grows an explosion effect from its start size to its end size at a steady rate; its
// renderer and collider (a trigger, so that the blast is felt) are on while it grows, and at
// full size it goes back to its pool.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class ModelRenderer;
}  // namespace engine

namespace game {

class LevelObjectBaseClass;

class ExplosionScript : public engine::Component {
 public:
  float startSize = 1;  ///< Uniform scale when it starts.
  float endSize = 10;   ///< Uniform scale at which it is done.
  float velocity = 20;  ///< Scale units a second.
  float currentSize = 0;
  float currentTime = 0;  ///< Seconds since it started.
  engine::Ref<engine::ModelRenderer> m_renderer;
  engine::Ref<LevelObjectBaseClass> m_levelObeject;

  static void Describe(engine::Type<ExplosionScript>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void SetVisible(bool visible);
};

}  // namespace game
