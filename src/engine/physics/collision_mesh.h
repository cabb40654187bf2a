#pragma once

// The triangles of a static collider: a coast, a pier, a ship's hull seen by the sea. They are
// in the owning object's frame; the model loader hands over a model's `collision` node.

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"

namespace engine {

struct CollisionMesh {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;  ///< Three a triangle.

  Bounds bounds() const;
};

}  // namespace engine
