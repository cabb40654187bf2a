#pragma once

// The trail behind a projectile: it follows the object it is attached to, and clears what it
// has drawn when it goes back to its pool.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TrailRenderer;
}

namespace game {

class ProjectileTrail : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> attachedTo;  ///< Set by whoever makes the trail.
  engine::Ref<engine::TrailRenderer> _trailRenderer;
  float _trailRendererTime = 1;  ///< The renderer's authored trail time, seconds.

  static void Describe(engine::Type<ProjectileTrail>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
