/*
 * Supplies the mesh shape from either a mesh set in code or a model asset. The loader registered
 * here reads that asset through `CollisionMesh::LoadModel`, and `shape()` shares the result
 * without copying its triangles.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/collision_mesh.h"
#include "engine/scene/field_codec.h"

namespace engine {

namespace {

std::shared_ptr<CollisionMesh> ReadCollisionMesh(const std::filesystem::path& file,
                                                 std::string& error) {
  try {
    return CollisionMesh::LoadModel(file);
  } catch (const std::exception& e) {
    // Exceptions stop here: the caller gets null and the message instead.
    error = e.what();
    return nullptr;
  }
}

// Before the description below, so that the field's codec finds the loader.
const bool kLoaderRegistered = [] {
  Assets::RegisterLoader<CollisionMesh>("models", {".glb", ".gltf"}, &ReadCollisionMesh);
  return true;
}();

}  // namespace

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Field("model", &MeshCollider::model, "a model under content/models/ with a collision node");
}
// Must stay below `kLoaderRegistered`, as initialisers in one source file run from top to bottom.
REGISTER_COMPONENT(MeshCollider, Collider);

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) { mesh_ = std::move(mesh); }

std::shared_ptr<const CollisionMesh> MeshCollider::mesh() const {
  // A mesh set in code wins over the model; setting null brings the model back.
  if (mesh_) return mesh_;
  return model.shared();
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.mesh = mesh();
  return s;
}

}  // namespace engine
