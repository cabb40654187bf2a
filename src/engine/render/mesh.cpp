/*
 * Keeps the state that is derived from a mesh's public vectors, and builds two basic shapes.
 * MarkChanged works out the bounds and validity and raises the version. Nothing refreshes them in
 * between, so after an edit to the vectors bounds() and valid() are out of date until it is
 * called. Cube and Quad call it themselves before they return.
 */
#include "engine/render/mesh.h"

#include <array>

#include "engine/render/gpu/gpu_mesh.h"

namespace engine {

// Defined here because destroying the unique_ptr needs GpuMesh as a complete type, which the
// header only declares.
Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::MarkChanged() {
  if (positions.empty()) {
    bounds_ = Bounds{};
  } else {
    // Starts from a real vertex: starting from zero would stretch the box to the origin for a mesh
    // that lies away from it.
    glm::vec3 low = positions[0];
    glm::vec3 high = positions[0];
    for (const glm::vec3& p : positions) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    bounds_ = Bounds::FromMinMax(low, high);
  }
  valid_ = indices.size() % 3 == 0;
  for (std::uint32_t index : indices)
    if (index >= positions.size()) valid_ = false;
  // Widened first so that the sum of two 32-bit numbers does not wrap round where size_t has 64
  // bits.
  for (const Part& p : parts)
    if (static_cast<std::size_t>(p.firstIndex) + p.indexCount > indices.size()) valid_ = false;
  ++version_;
}

Mesh::Part Mesh::part(std::size_t index) const {
  // Without parts any index gives the whole mesh; with parts, an index past the end throws
  // std::out_of_range.
  if (parts.empty()) return Part{0, static_cast<std::uint32_t>(indices.size()), 0};
  return parts.at(index);
}

void Mesh::SetGpu(std::unique_ptr<GpuMesh> gpu) { gpu_ = std::move(gpu); }

std::shared_ptr<Mesh> Mesh::Cube() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Cube";
  // Each face: its normal and two axes that span it, wound so that it faces outwards in our
  // left-handed world (x right, y up, z forward).
  const std::array<std::array<glm::vec3, 3>, 6> faces = {{
      {glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)},
      {glm::vec3(-1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0)},
      {glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)},
      {glm::vec3(0, -1, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1)},
      {glm::vec3(0, 0, 1), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0)},
      {glm::vec3(0, 0, -1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)},
  }};
  // Each face has four vertices of its own, 24 in all, because a corner shared by three faces
  // would need three normals.
  for (const auto& [normal, u, v] : faces) {
    const auto base = static_cast<std::uint32_t>(mesh->positions.size());
    const glm::vec3 centre = normal * 0.5f;
    const std::array<glm::vec2, 4> corners = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (glm::vec2 c : corners) {
      // For the +x face, corner (-1, -1) lands at (0.5, -0.5, -0.5).
      mesh->positions.push_back(centre + u * (0.5f * c.x) + v * (0.5f * c.y));
      mesh->normals.push_back(normal);
      mesh->uvs.push_back(c * 0.5f + 0.5f);
    }
    // Two triangles per face, offset by the vertices already there: the second face has base 4 and
    // adds 4, 6, 5 and 4, 7, 6.
    for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) mesh->indices.push_back(base + i);
  }
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Quad";
  mesh->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  mesh->normals.assign(4, glm::vec3(0, 0, -1));
  mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  mesh->MarkChanged();
  return mesh;
}

}  // namespace engine
