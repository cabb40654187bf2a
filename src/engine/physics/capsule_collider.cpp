/*
 * Builds the capsule's shape from its authored fields on each call, leaving the object's scale to
 * `Collider`.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/scene/field_codec.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Field("center", &CapsuleCollider::center, "units, in the object's frame")
      .Field("radius", &CapsuleCollider::radius, "units, before the object's scale")
      .Field("height", &CapsuleCollider::height, "units end to end, caps included")
      .Field("direction", &CapsuleCollider::direction, "the object axis it lies along");
}
REGISTER_COMPONENT(CapsuleCollider, Collider);

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  // The caps must fit: radius 1.5 with height 2 gives 3, which is a sphere, while the field itself
  // keeps 2.
  s.height = std::max(height, 2 * radius);
  s.axis = static_cast<int>(direction);
  return s;
}

}  // namespace engine
