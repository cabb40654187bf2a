/*
 * Answers geometric questions about a collider in world space and keeps its place in the physics
 * world in step with its life. Each query asks the subclass for a fresh `shape()` and applies the
 * object's current transform, so a move or a changed field shows at once. `Contains` rests on
 * `ClosestPoint`, which falls back on `bounds` for meshes. Creation and enabling lead to
 * `Register`, disabling and destruction to `PhysicsWorld::Leave`.
 */
#include "engine/physics/collider.h"

#include "engine/scene/field_codec.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision_mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Slack in units for `Contains`, so that rounding in the transforms does not put a surface point
// outside.
constexpr float kInside = 1e-4f;

glm::vec3 AxisOf(int axis) {
  glm::vec3 v(0);
  v[std::clamp(axis, 0, 2)] = 1;
  return v;
}

struct Segment {
  glm::vec3 a, b;
  float radius;
};

// A capsule in world space: its core segment and radius, the object's scale applied.
Segment WorldCapsule(const SceneObject& object, const ColliderShape& shape) {
  const glm::vec3 scale = glm::abs(object.lossyScale());
  const int axis = std::clamp(shape.axis, 0, 2);
  // The radius follows the larger scale across the axis. With axis 1, scale (1, 3, 2), radius 0.5
  // and height 2, the radius becomes 1 and `half` is 2 * 3 * 0.5 - 1 = 2, so the capsule is 6
  // units end to end.
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = std::abs(shape.radius) * across;
  // Half the core segment without its cap; 0 when the caps fill the height, which leaves a sphere.
  const float half = std::max(std::abs(shape.height) * scale[axis] * 0.5f - radius, 0.0f);
  const glm::vec3 center = object.TransformPoint(shape.center);
  const glm::vec3 along = object.TransformDirection(AxisOf(axis)) * half;
  return {center - along, center + along, radius};
}

glm::vec3 ClosestOnSegment(const Segment& s, glm::vec3 p) {
  const glm::vec3 ab = s.b - s.a;
  const float length2 = glm::dot(ab, ab);
  // A capsule shrunk to a sphere has equal ends, and the division below would be by zero.
  if (length2 <= 0) return s.a;
  return s.a + ab * std::clamp(glm::dot(p - s.a, ab) / length2, 0.0f, 1.0f);
}

// Uses the largest axis scale, so an uneven scale still gives a sphere: radius 0.5 under (1, 2, 4)
// becomes 2.
float SphereRadius(const SceneObject& object, const ColliderShape& shape) {
  const glm::vec3 scale = glm::abs(object.lossyScale());
  return std::abs(shape.radius) * std::max(scale.x, std::max(scale.y, scale.z));
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger, "reports enter and exit instead of pushing back");
}
REGISTER_COMPONENT(Collider, Component);

Bounds Collider::bounds() const {
  const ColliderShape s = shape();
  const SceneObject& o = object();
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      return Bounds::FromCenterSize(s.center, glm::abs(s.size)).Transformed(o.localToWorld());
    case ColliderShape::Kind::Sphere: {
      const float r = SphereRadius(o, s);
      return Bounds::FromCenterSize(o.TransformPoint(s.center), glm::vec3(2 * r));
    }
    case ColliderShape::Kind::Capsule: {
      const Segment seg = WorldCapsule(o, s);
      Bounds box = Bounds::FromMinMax(glm::min(seg.a, seg.b), glm::max(seg.a, seg.b));
      box.Expand(2 * seg.radius);
      return box;
    }
    case ColliderShape::Kind::Mesh:
      // Without vertices there is no extent to transform, so the box shrinks to the object's
      // position.
      if (!s.mesh || s.mesh->vertices.empty()) return Bounds::FromCenterSize(o.position(), {});
      return s.mesh->bounds().Transformed(o.localToWorld());
  }
  return {};
}

glm::vec3 Collider::ClosestPoint(glm::vec3 point) const {
  const ColliderShape s = shape();
  const SceneObject& o = object();
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      const glm::vec3 local = o.InverseTransformPoint(point);
      const glm::vec3 half = glm::abs(s.size) * 0.5f;
      const glm::vec3 clamped = glm::clamp(local, s.center - half, s.center + half);
      // An inside point goes back exactly as given, not through the object's frame and back, which
      // could round it.
      if (clamped == local) return point;
      return o.TransformPoint(clamped);
    }
    case ColliderShape::Kind::Sphere: {
      const glm::vec3 center = o.TransformPoint(s.center);
      const float r = SphereRadius(o, s);
      const glm::vec3 d = point - center;
      const float distance = glm::length(d);
      // The radius is not negative, so a point at the very centre takes the first branch and the
      // division does not meet a zero distance.
      return distance <= r ? point : center + d * (r / distance);
    }
    case ColliderShape::Kind::Capsule: {
      const Segment seg = WorldCapsule(o, s);
      const glm::vec3 core = ClosestOnSegment(seg, point);
      const glm::vec3 d = point - core;
      const float distance = glm::length(d);
      return distance <= seg.radius ? point : core + d * (seg.radius / distance);
    }
    case ColliderShape::Kind::Mesh:
      // Measured to the world box, not to the triangles, so a point in a hollow of the mesh counts
      // as inside.
      return bounds().ClosestPoint(point);
  }
  return point;
}

bool Collider::Contains(glm::vec3 point) const {
  return glm::length(ClosestPoint(point) - point) <= kInside;
}

RigidBody* Collider::attachedRigidBody() const {
  return object().GetComponentInParent<RigidBody>();
}

void Collider::Register() {
  if (enabled() && object().active()) PhysicsWorld::Get().Register(*this);
}

// Registering at creation puts the collider in the world before any enable handler of the load
// runs, so that those handlers can already query it.
void Collider::OnCreate() { Register(); }
void Collider::OnEnable() { Register(); }

void Collider::OnDisable() {
  PhysicsWorld::Leave(*this, disableCause() == DisableCause::Deactivated);
}

void Collider::OnDestroy() { PhysicsWorld::Leave(*this, false); }

}  // namespace engine
