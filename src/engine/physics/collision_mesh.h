#pragma once

// The triangles of a static collider: a coast, a pier, a ship's hull seen by the sea. They are
// in the owning object's frame, read from the `collision` node of a model.

#include <cstdint>
#include <filesystem>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"

namespace engine {

struct CollisionMesh {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;  ///< Three a triangle.

  Bounds bounds() const;
  /// The triangles of the node named "collision" in a glTF model (.glb, or .gltf with its
  /// buffers), in the model's frame. Throws std::runtime_error naming the file when it cannot.
  static std::shared_ptr<CollisionMesh> LoadModel(const std::filesystem::path& file);
};

}  // namespace engine
