#pragma once

// A `Collider` gives its object a shape in the physics world: something to bump into, to stand
// on, to hit with a ray, or (as a trigger) a volume that reports who enters and leaves it. It
// belongs to the nearest rigid body at or above its object, or, with none, is static. Its layer
// is its object's; the collision matrix decides which layers meet.
//
// A collider is in the physics world from the moment its object is marked active (it answers
// queries from creation and enable handlers during a load) until it is disabled or its object is
// deactivated. Its world bounds are right at once after creation or a move, with no step between.

#include <glm/vec3.hpp>
#include <memory>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
class PhysicsWorld;
struct CollisionMesh;

/// The shape of a collider in its object's frame, before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  glm::vec3 center{0};
  glm::vec3 size{1};    ///< Box: full size.
  float radius = 0.5f;  ///< Sphere and capsule.
  float height = 2;     ///< Capsule: end to end, caps included.
  int axis = 1;         ///< Capsule: 0 x, 1 y, 2 z.
  std::shared_ptr<const CollisionMesh> mesh;

  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
 public:
  bool isTrigger = false;  ///< Reports enter and exit instead of pushing back.

  /// The world-axis box around the collider as it stands now.
  Bounds bounds() const;
  /// The point of the collider nearest to `point`; `point` itself when it is inside.
  glm::vec3 ClosestPoint(glm::vec3 point) const;
  /// Whether the world point lies inside (or on) the collider. Meshes use their bounds.
  bool Contains(glm::vec3 point) const;
  /// The nearest rigid body at or above this object, or null.
  RigidBody* attachedRigidBody() const;
  int layer() const { return object().layer(); }

  /// The shape in the object's frame; subclasses describe it from their fields.
  virtual ColliderShape shape() const = 0;

  static void Describe(Type<Collider>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void Register();

  void* entry_ = nullptr;  // the physics world's record of this collider while registered
};

}  // namespace engine
