/*
 * Copies the box's authored fields into a new `ColliderShape` on each call, before the object's
 * scale; negative sizes pass through, and `Collider` takes their absolute value.
 */
#include "engine/physics/box_collider.h"

#include "engine/scene/field_codec.h"

namespace engine {

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Field("center", &BoxCollider::center, "units, in the object's frame")
      .Field("size", &BoxCollider::size, "units, full size before the object's scale");
}
REGISTER_COMPONENT(BoxCollider, Collider);

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  s.size = size;
  return s;
}

}  // namespace engine
