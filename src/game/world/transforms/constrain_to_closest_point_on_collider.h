#pragma once

// Keeps its object at the point of a box that is nearest the player's helicopter: a marker or
// a sound that slides along a wall or a quay as the player flies past. An unrotated copy of the
// box (a proxy on layer 31) answers the nearest-point question in the box's own frame.

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
}

namespace game {

class ConstrainToClosestPointOnCollider : public engine::Component {
 public:
  engine::Ref<engine::Collider> constraintCollider;  ///< A box.
  std::string proxyParentName = "Setup";
  engine::Ref<engine::Collider> proxyCollider;

  void BuildProxy();
  glm::vec3 GetClosestPointOnBounds(glm::vec3 fromPoint, const engine::Collider& constraint) const;

  static void Describe(engine::Type<ConstrainToClosestPointOnCollider>& type);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::SceneObject> _proxy;
};

}  // namespace game
