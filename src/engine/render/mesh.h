#pragma once

// Triangles that a renderer draws: positions with normals, vertex colours (which carry the baked
// occlusion of our models), texture coordinates and indices, split into parts that each take one
// material slot. Meshes come from models or are made while running (a cable, a gate); whoever
// changes one calls `MarkChanged()`, and the renderer uploads it again before the next picture.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/bounds.h"

namespace engine {

class GpuMesh;

class Mesh {
 public:
  Mesh();
  ~Mesh();

  struct Part {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int materialSlot = 0;
  };

  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  ///< Empty, or one per position.
  std::vector<glm::vec4> colors;   ///< Empty (white), or one per position.
  std::vector<glm::vec2> uvs;      ///< Empty, or one per position.
  std::vector<std::uint32_t> indices;
  /// Empty means one part over every index with slot 0.
  std::vector<Part> parts;

  /// Recomputes the bounds, checks the indices and schedules an upload.
  void MarkChanged();
  /// Every index names a vertex and every part lies inside the indices; a mesh that is not
  /// valid is never drawn.
  bool valid() const { return valid_; }
  std::uint32_t version() const { return version_; }
  /// In the mesh's own space.
  const Bounds& bounds() const { return bounds_; }
  std::size_t triangleCount() const { return indices.size() / 3; }
  Part part(std::size_t index) const;
  std::size_t partCount() const { return parts.empty() ? 1 : parts.size(); }

  /// A unit cube (edge 1) centred on the origin, with flat faces; handy for props and tests.
  static std::shared_ptr<Mesh> Cube();
  /// A quad of edge 1 in the x-y plane, facing -z (towards a camera looking along +z).
  static std::shared_ptr<Mesh> Quad();

  GpuMesh* gpu() const { return gpu_.get(); }
  void SetGpu(std::unique_ptr<GpuMesh> gpu);

 private:
  std::uint32_t version_ = 1;
  bool valid_ = true;
  Bounds bounds_;
  std::unique_ptr<GpuMesh> gpu_;
};

}  // namespace engine
