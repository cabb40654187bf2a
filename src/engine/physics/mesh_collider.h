#pragma once

// Triangles for static scenery: coasts, piers, ice shelves. It never moves with a dynamic body
// (on one it only answers queries and triggers), and a ray that starts inside it is not ignored,
// since a mesh has no inside.

#include <memory>

#include "engine/physics/collider.h"
#include "engine/scene/asset.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  /// A model under content/models/ whose `collision` node gives the triangles.
  Asset<CollisionMesh> model;

  /// Replaces the model's triangles (for code-made scenery and tests).
  void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
  std::shared_ptr<const CollisionMesh> mesh() const;

  ColliderShape shape() const override;
  static void Describe(Type<MeshCollider>& type);

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace engine
