#pragma once

// A sphere: mines, pick-ups, proximity zones. Its radius may change at run time. A non-uniform
// scale uses its largest axis.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  glm::vec3 center{0};  ///< In the object's frame, units.
  float radius = 0.5f;  ///< Before the object's scale, units.

  ColliderShape shape() const override;
  static void Describe(Type<SphereCollider>& type);
};

}  // namespace engine
