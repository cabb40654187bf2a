#pragma once

// What a contact handler receives when two solid colliders touch: the other collider, its body
// (if any) and the points where they meet. Normals point from the other collider towards the
// receiver's, so a crate resting on the deck sees normals pointing up, the deck sees them down.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
  glm::vec3 point{0};    ///< World position, midway between the two surfaces.
  glm::vec3 normal{0};   ///< Unit; from the other collider towards this one.
  float separation = 0;  ///< Negative while the two overlap.
};

struct Contact {
  Ref<Collider> thisCollider;        ///< The receiver's own collider in this pair.
  Ref<Collider> collider;            ///< The other collider.
  Ref<RigidBody> body;               ///< The other collider's body; empty for a static collider.
  std::vector<ContactPoint> points;  ///< At least one on enter and stay; may be empty on exit.
  glm::vec3 relativeVelocity{0};     ///< The other's velocity minus the receiver's, units/s.

  SceneObject& object() const;  ///< The other collider's object.
};

}  // namespace engine
