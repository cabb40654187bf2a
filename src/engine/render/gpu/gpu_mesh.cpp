/*
 * Copies a mesh into GL buffers and records in a vertex array how shaders read them. Sync compares
 * the version it stored with the mesh's, returns at once when they match and otherwise refills the
 * buffers. BindInstances then moves the per-instance attributes to other records of the instance
 * buffer without touching the mesh data.
 */
#include "engine/render/gpu/gpu_mesh.h"

#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {
namespace {
constexpr int kVertexFloats = 3 + 3 + 4 + 2;
std::int64_t uploadCount = 0;
}  // namespace

std::int64_t GpuMesh::uploads() { return uploadCount; }

bool GpuMesh::Current(const Mesh& mesh) {
  const GpuMesh* gpu = mesh.gpu();
  return gpu && gpu->version_ == mesh.version();
}

GpuMesh::~GpuMesh() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
}

GpuMesh& GpuMesh::Sync(Mesh& mesh, GLuint instanceBuffer) {
  GpuMesh* gpu = mesh.gpu();
  if (gpu && gpu->version_ == mesh.version()) return *gpu;
  // GL names are made once per mesh; a later version refills the same buffers, so the vertex
  // array's name stays valid.
  if (!gpu) {
    mesh.SetGpu(std::unique_ptr<GpuMesh>(new GpuMesh()));
    gpu = mesh.gpu();
    glGenVertexArrays(1, &gpu->vertexArray_);
    glGenBuffers(1, &gpu->vertices_);
    glGenBuffers(1, &gpu->indices_);
  }
  gpu->version_ = mesh.version();
  ++uploadCount;
  std::vector<float> data;
  data.reserve(mesh.positions.size() * kVertexFloats);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3 p = mesh.positions[i];
    // Normals, colours and uvs may be shorter than positions. The gaps get an upward normal, white
    // and a zero uv, so every vertex still fills 12 floats.
    const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1);
    const glm::vec2 t = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.x, c.y, c.z, c.w, t.x, t.y});
  }
  glBindVertexArray(gpu->vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = kVertexFloats * sizeof(float);
  auto attribute = [&](GLuint location, int size, int offsetFloats) {
    glEnableVertexAttribArray(location);
    // The pointer call captures whichever buffer is bound to GL_ARRAY_BUFFER, so the vertex buffer
    // has to be bound before this runs.
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetFloats * sizeof(float)));
  };
  attribute(kPosition, 3, 0);
  attribute(kNormal, 3, 3);
  attribute(kColor, 4, 6);
  attribute(kUv, 2, 10);
  // The index buffer binding is stored in the vertex array, so it is made while that array is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  gpu->BindInstances(instanceBuffer, 0);
  glBindVertexArray(0);
  return *gpu;
}

void GpuMesh::BindInstances(GLuint instanceBuffer, std::size_t byteOffset) {
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // The matrix columns lie at bytes 0, 16, 32 and 48 of a record and the tint at 64. Divisor 1
  // steps to the next record once per instance, not per vertex.
  for (GLuint column = 0; column < 5; ++column) {
    const GLuint location = column < 4 ? kInstanceModel + column : kInstanceTint;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          reinterpret_cast<const void*>(byteOffset + column * 16));
    glVertexAttribDivisor(location, 1);
  }
}

}  // namespace engine
