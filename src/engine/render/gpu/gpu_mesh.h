#pragma once

// The GPU side of a Mesh: one interleaved vertex buffer, an index buffer and a vertex array that
// also reads per-instance model matrices and tints from the renderer's instance buffer. Uploaded
// again only when the mesh's version changes.

#include <GLES3/gl3.h>

#include <cstdint>

namespace engine {

class Mesh;

class GpuMesh {
 public:
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  /// Attribute locations every world shader uses.
  enum Attribute : GLuint {
    kPosition = 0,
    kNormal = 1,
    kColor = 2,
    kUv = 3,
    kInstanceModel = 4,  // four columns: 4..7
    kInstanceTint = 8,
  };
  /// Bytes of one instance record: a 4x4 matrix and a tint.
  static constexpr int kInstanceStride = 20 * 4;

  /// Makes or refreshes the GPU copy; the vertex array reads instances from `instanceBuffer`.
  static GpuMesh& Sync(Mesh& mesh, GLuint instanceBuffer);
  /// Points the instance attributes at `byteOffset` of the instance buffer.
  void BindInstances(GLuint instanceBuffer, std::size_t byteOffset);

  GLuint vertexArray() const { return vertexArray_; }
  GLuint indexBuffer() const { return indices_; }

  /// Whether the mesh's GPU copy is there and holds its present version.
  static bool Current(const Mesh& mesh);
  /// Meshes uploaded (made or refreshed) since the program started.
  static std::int64_t uploads();

 private:
  GpuMesh() = default;

  GLuint vertexArray_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  std::uint32_t version_ = 0;
};

}  // namespace engine
