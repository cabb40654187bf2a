/*
 * Describes the sphere to its callers as a `ColliderShape` built anew on each call, so a changed
 * centre or radius shows in the next `shape()`.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/scene/field_codec.h"

namespace engine {

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Field("center", &SphereCollider::center, "units, in the object's frame")
      .Field("radius", &SphereCollider::radius, "units, before the object's scale");
}
REGISTER_COMPONENT(SphereCollider, Collider);

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

}  // namespace engine
