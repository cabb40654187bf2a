#pragma once

// A capsule: a cylinder with round ends, for hulls, fuselages and people.

#include "engine/physics/collider.h"
#include "engine/scene/enum.h"

namespace engine {

enum class CapsuleAxis { X, Y, Z };
ENUM_NAMES(CapsuleAxis, X, Y, Z);

class CapsuleCollider : public Collider {
 public:
  glm::vec3 center{0};  ///< In the object's frame, units.
  float radius = 0.5f;  ///< Units, before the object's scale.
  float height = 2;     ///< End to end, caps included; never less than twice the radius.
  CapsuleAxis direction = CapsuleAxis::Y;  ///< The object axis it lies along.

  ColliderShape shape() const override;
  static void Describe(Type<CapsuleCollider>& type);
};

}  // namespace engine
