#include "engine/physics/collision_mesh.h"

namespace engine {

Bounds CollisionMesh::bounds() const {
  if (vertices.empty()) return {};
  Bounds box = Bounds::FromMinMax(vertices.front(), vertices.front());
  for (glm::vec3 v : vertices) box.Encapsulate(v);
  return box;
}

}  // namespace engine
