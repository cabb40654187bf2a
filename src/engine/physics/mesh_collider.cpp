#include "engine/physics/mesh_collider.h"

#include "engine/physics/collision_mesh.h"

namespace engine {

REGISTER_COMPONENT(MeshCollider, Collider);

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) { mesh_ = std::move(mesh); }

std::shared_ptr<const CollisionMesh> MeshCollider::mesh() const { return mesh_; }

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.mesh = mesh_;
  return s;
}

}  // namespace engine
