#pragma once

// A box: crates, containers, walls, gates and most trigger zones.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  glm::vec3 center{0};  ///< In the object's frame, units.
  glm::vec3 size{1};    ///< Full size in the object's frame, before its scale, units.

  ColliderShape shape() const override;
  static void Describe(Type<BoxCollider>& type);
};

}  // namespace engine
