/*
 * Reads a binary glTF file into materials, meshes and a flat list of nodes, and turns it from
 * right-handed to left-handed on the way. Load makes the materials first, then the meshes, then
 * walks the scene's nodes, and Finish measures the result. Positions, normals, node transforms and
 * triangle winding are all mirrored; changing one without the others would tear the model apart or
 * turn it inside out. Parents stand before their children in the node list, and both NodeMatrices
 * and Finish depend on that to place every node in one pass.
 */
#include "engine/render/model.h"

#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/asset.h"

namespace engine {
namespace {

// Compared with the whole node name. The node and everything under it stay in the list but are not
// drawn, so they count towards neither the bounds nor the triangles.
constexpr std::string_view kCollisionNode = "collision";

// Mirroring x turns a right-handed file into our left-handed world.
glm::vec3 Mirror(glm::vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps turns about x and reverses those about y and z: a quarter turn about y, (w
// 0.707, y 0.707), becomes (w 0.707, y -0.707).
glm::quat Mirror(glm::quat q) { return glm::quat(q.w, q.x, -q.y, -q.z); }

// A file's vertex colours are linear, as glTF defines them; everything the renderer lights and
// fogs (materials, sky, fog, ambient light) is in screen colours, so they are turned into those.
// Left linear, a dark rock's 0x46 became 0x10 on screen: black in any light but the sun's.
float LinearToScreen(float c) {
  // Values above 1 are cut to 1, so they come out as full brightness.
  c = std::clamp(c, 0.0f, 1.0f);
  // The sRGB curve: a straight line near black, a power above it. Linear 0.5 becomes about 0.735.
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// Alpha is a share of coverage and not an amount of light, so it passes through unchanged.
glm::vec4 ScreenColor(glm::vec4 linear) {
  return {LinearToScreen(linear.x), LinearToScreen(linear.y), LinearToScreen(linear.z), linear.w};
}

// Copies an accessor's elements into `out`, with each component converted to float. A missing
// attribute arrives as index -1 and gives false, which the caller may treat as an error
// (positions) or as simply absent (normals, colours). T must have as many floats as `components`
// says.
template <typename T>
bool ReadAccessor(const tinygltf::Model& file, int index, std::vector<T>& out, int components) {
  if (index < 0 || index >= static_cast<int>(file.accessors.size())) return false;
  const tinygltf::Accessor& accessor = file.accessors[index];
  if (accessor.bufferView < 0) return false;
  const tinygltf::BufferView& view = file.bufferViews[accessor.bufferView];
  const tinygltf::Buffer& buffer = file.buffers[view.buffer];
  const int count = tinygltf::GetNumComponentsInType(accessor.type);
  // The match is exact, which lets MakeMesh try COLOR_0 with four components and then with three.
  if (count != components) return false;
  const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  if (componentSize <= 0) return false;
  // A stride of 0 means tightly packed elements: a vec3 of floats then steps by 12 bytes, while
  // positions interleaved with normals would step by 24.
  const std::size_t stride =
      view.byteStride ? view.byteStride : static_cast<std::size_t>(componentSize) * count;
  const std::size_t start = view.byteOffset + accessor.byteOffset;
  // The last element needs only its own bytes, not a whole stride: 3 positions of 12 bytes at
  // stride 24 need 24 * 2 + 12 = 60 bytes. An empty accessor is left out of the test because count
  // - 1 would wrap round.
  if (accessor.count > 0 &&
      start + stride * (accessor.count - 1) + componentSize * count > buffer.data.size())
    return false;
  out.resize(accessor.count);
  for (std::size_t i = 0; i < accessor.count; ++i) {
    const unsigned char* at = buffer.data.data() + start + stride * i;
    float values[4] = {0, 0, 0, 1};
    for (int c = 0; c < count; ++c) {
      const unsigned char* item = at + componentSize * c;
      switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
          float f;
          // Copied byte by byte because the data need not be aligned for a float. The bytes are
          // taken in the machine's own order, which has to be little-endian as in glTF.
          std::memcpy(&f, item, 4);
          values[c] = f;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          // A normalised byte stands for 0 to 1, so 255 becomes 1.0; otherwise the number is kept,
          // so 255 stays 255.
          values[c] = accessor.normalized ? item[0] / 255.0f : item[0];
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          std::uint16_t s;
          std::memcpy(&s, item, 2);
          values[c] = accessor.normalized ? s / 65535.0f : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          std::uint32_t u;
          std::memcpy(&u, item, 4);
          values[c] = static_cast<float>(u);
          break;
        }
        default:
          return false;
      }
    }
    if constexpr (std::is_same_v<T, glm::vec2>) out[i] = T(values[0], values[1]);
    if constexpr (std::is_same_v<T, glm::vec3>) out[i] = T(values[0], values[1], values[2]);
    if constexpr (std::is_same_v<T, glm::vec4>)
      out[i] = T(values[0], values[1], values[2], values[3]);
    if constexpr (std::is_same_v<T, float>) out[i] = values[0];
  }
  return true;
}

bool ReadIndices(const tinygltf::Model& file, int index, std::uint32_t base,
                 std::vector<std::uint32_t>& out) {
  std::vector<float> values;
  if (!ReadAccessor(file, index, values, 1)) return false;
  // Indices in the file count from the start of their own primitive. Adding base moves them past
  // the vertices of earlier primitives: with base 24, index 3 becomes 27.
  for (float v : values) out.push_back(base + static_cast<std::uint32_t>(v));
  return true;
}

std::shared_ptr<Material> MakeMaterial(const tinygltf::Material& source) {
  auto material = std::make_shared<Material>("Lit", source.name);
  const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
  Color color{1, 1, 1, 1};
  if (factor.size() == 4)
    color = Color{static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                  static_cast<float>(factor[2]), static_cast<float>(factor[3])};
  // The colour always goes in with alpha 1; the file's alpha counts only in BLEND mode, where it
  // becomes `_Alpha` below.
  material->SetColor("_Color", Color{color.r, color.g, color.b, 1});
  if (source.doubleSided) material->SetFloat("_DoubleSided", 1);
  // Foam that a model lays on the sea (round a shore) rises and falls with the swell.
  if (source.name.starts_with("foam")) material->SetFloat("_RideSwell", 1);
  // Glass can reflect a sky: its cube-map slot is declared empty, for the game to fill.
  if (source.name.starts_with("glass")) material->SetTexture("_Cube", nullptr);
  if (source.alphaMode == "BLEND") {
    // Set as well as `_Alpha`, so that the material is transparent even when its alpha factor is
    // 1.
    material->SetFloat("_Blend", 1);
    material->SetFloat("_Alpha", color.a);
  }
  if (source.emissiveFactor.size() == 3 &&
      source.emissiveFactor[0] + source.emissiveFactor[1] + source.emissiveFactor[2] > 0)
    material->SetColor("_Emission", Color{static_cast<float>(source.emissiveFactor[0]),
                                          static_cast<float>(source.emissiveFactor[1]),
                                          static_cast<float>(source.emissiveFactor[2]), 1});
  return material;
}

// One glTF mesh (several primitives) becomes one Mesh with a part per primitive.
std::shared_ptr<Mesh> MakeMesh(const tinygltf::Model& file, const tinygltf::Mesh& source,
                               std::string& error) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = source.name;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    // Points, lines, strips and fans are skipped, since the indices are handled in threes below. A
    // mode of -1 is one that was not set, which glTF takes as triangles.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) continue;
    auto attribute = [&](const char* name) {
      auto it = primitive.attributes.find(name);
      return it == primitive.attributes.end() ? -1 : it->second;
    };
    std::vector<glm::vec3> positions;
    if (!ReadAccessor(file, attribute("POSITION"), positions, 3)) {
      error = "mesh '" + source.name + "' has no readable positions";
      return nullptr;
    }
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec3> colors3;
    std::vector<glm::vec2> uvs;
    ReadAccessor(file, attribute("NORMAL"), normals, 3);
    if (!ReadAccessor(file, attribute("COLOR_0"), colors, 4) &&
        ReadAccessor(file, attribute("COLOR_0"), colors3, 3)) {
      // Three-component colours have no alpha and are made opaque.
      for (glm::vec3 c : colors3) colors.emplace_back(c, 1.0f);
    }
    ReadAccessor(file, attribute("TEXCOORD_0"), uvs, 2);

    // Taken before this primitive adds anything: base is its first vertex and firstIndex its first
    // index in the joined mesh.
    const auto base = static_cast<std::uint32_t>(mesh->positions.size());
    const auto firstIndex = static_cast<std::uint32_t>(mesh->indices.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
      mesh->positions.push_back(Mirror(positions[i]));
      mesh->normals.push_back(i < normals.size() ? Mirror(normals[i]) : glm::vec3(0, 1, 0));
      mesh->colors.push_back(i < colors.size() ? ScreenColor(colors[i]) : glm::vec4(1));
      mesh->uvs.push_back(i < uvs.size() ? uvs[i] : glm::vec2(0));
    }
    if (primitive.indices >= 0) {
      if (!ReadIndices(file, primitive.indices, base, mesh->indices)) {
        error = "mesh '" + source.name + "' has unreadable indices";
        return nullptr;
      }
    } else {
      // Without indices the vertices are used in order, three to a triangle.
      for (std::uint32_t i = 0; i < positions.size(); ++i) mesh->indices.push_back(base + i);
    }
    // Mirroring turns the winding round; swap back so that front faces stay front faces.
    for (std::size_t i = firstIndex; i + 2 < mesh->indices.size(); i += 3)
      std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
    // A bad index fails the load with the mesh's name; MarkChanged alone would only leave a mesh
    // that is never drawn.
    for (std::size_t i = firstIndex; i < mesh->indices.size(); ++i) {
      if (mesh->indices[i] >= mesh->positions.size()) {
        error = "mesh '" + source.name + "' has an index out of range";
        return nullptr;
      }
    }
    // A primitive without a material has -1, which becomes slot 0.
    mesh->parts.push_back(Mesh::Part{firstIndex,
                                     static_cast<std::uint32_t>(mesh->indices.size()) - firstIndex,
                                     std::max(primitive.material, 0)});
  }
  // Finish reads the mesh's bounds later, so they have to be worked out by now.
  mesh->MarkChanged();
  return mesh;
}

}  // namespace

// Scales first, then rotates, then moves. Multiplying the rotation's columns is the same as
// putting a scale matrix on its right: with no rotation, scale (2, 1, 1) and position (5, 0, 0),
// the point (1, 0, 0) lands at (7, 0, 0).
glm::mat4 NodeMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  glm::mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position, 1);
  return m;
}

// Gives each node's matrix in the model's space. A node's parent must have a lower index, because
// out[node.parent] has to be finished when the child reads it.
void NodeMatrices(std::span<const Model::Node> nodes, std::vector<glm::mat4>& out) {
  out.resize(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Model::Node& node = nodes[i];
    const glm::mat4 local = NodeMatrix(node.position, node.rotation, node.scale);
    out[i] = node.parent >= 0 ? out[node.parent] * local : local;
  }
}

std::shared_ptr<Model> Model::Load(const std::filesystem::path& path, std::string& error) {
  tinygltf::TinyGLTF reader;
  tinygltf::Model file;
  std::string warning;
  std::string failure;
  if (!reader.LoadBinaryFromFile(&file, &failure, &warning, path.string())) {
    error = path.string() + ": " + (failure.empty() ? "not a readable glTF binary" : failure);
    return nullptr;
  }
  auto model = std::make_shared<Model>();
  for (const tinygltf::Material& material : file.materials)
    model->materials_.push_back(MakeMaterial(material));
  // Slot 0 must exist, since parts without a material of their own refer to it.
  if (model->materials_.empty()) model->materials_.push_back(std::make_shared<Material>("Lit"));
  for (const tinygltf::Mesh& mesh : file.meshes) {
    // Every mesh is kept at its index in the file, because the nodes below refer to meshes by that
    // number.
    std::shared_ptr<Mesh> made = MakeMesh(file, mesh, error);
    if (!made) {
      error.insert(0, path.string() + ": ");
      return nullptr;
    }
    model->meshes_.push_back(std::move(made));
  }

  // Nodes in depth-first order from the scene's roots, so that parents come first.
  std::function<void(int, int, bool)> add = [&](int index, int parent, bool drawn) {
    const tinygltf::Node& source = file.nodes[index];
    Node node;
    node.name = source.name;
    node.parent = parent;
    // The flag is handed down, so a child of an undrawn node is undrawn whatever its name.
    node.drawn = drawn && source.name != kCollisionNode;
    if (source.matrix.size() == 16) {
      glm::mat4 m;
      // glTF stores matrices column by column, as glm does: elements 12 to 14 are the translation
      // and land in m[3].
      for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
      const glm::mat4 mirror = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));
      // Mirrored on both sides, since both the node's own space and its parent's are mirrored: a
      // translation of (3, 0, 0) becomes (-3, 0, 0), while a plain scale stays as it was.
      m = mirror * m * mirror;
      node.position = glm::vec3(m[3]);
      // The length of each column is the scale along that axis, and dividing by it leaves the
      // rotation. This holds for a matrix made of translation, rotation and positive scale,
      // without shear.
      node.scale = {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                    glm::length(glm::vec3(m[2]))};
      node.rotation =
          glm::quat_cast(glm::mat3(glm::vec3(m[0]) / node.scale.x, glm::vec3(m[1]) / node.scale.y,
                                   glm::vec3(m[2]) / node.scale.z));
    } else {
      if (source.translation.size() == 3)
        node.position =
            Mirror(glm::vec3(source.translation[0], source.translation[1], source.translation[2]));
      // The file orders a quaternion x, y, z, w, but glm's constructor takes w first, so element 3
      // leads.
      if (source.rotation.size() == 4)
        node.rotation = Mirror(glm::quat(
            static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
            static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2])));
      // A scale has no handedness, so unlike the other two it is not mirrored.
      if (source.scale.size() == 3)
        node.scale = glm::vec3(source.scale[0], source.scale[1], source.scale[2]);
    }
    // A mesh number outside the list becomes -1: the node draws nothing but still places its
    // children.
    node.mesh = source.mesh >= 0 && source.mesh < static_cast<int>(model->meshes_.size())
                    ? source.mesh
                    : -1;
    // The children are given this index and not a pointer, because adding them may move the
    // contents of nodes_.
    const int self = static_cast<int>(model->nodes_.size());
    model->nodes_.push_back(node);
    for (int child : source.children)
      if (child >= 0 && child < static_cast<int>(file.nodes.size())) add(child, self, node.drawn);
  };
  // Without a default scene the first one is used; a file with no scenes gives a model with no
  // nodes.
  const int sceneIndex = file.defaultScene >= 0 ? file.defaultScene : 0;
  if (sceneIndex < static_cast<int>(file.scenes.size())) {
    for (int root : file.scenes[sceneIndex].nodes)
      if (root >= 0 && root < static_cast<int>(file.nodes.size())) add(root, -1, true);
  }
  model->Finish();
  return model;
}

// Wraps one mesh in a model with a single node at the origin. The mesh must not be null, as its
// name and bounds are read here; a null material is replaced by a plain Lit one.
std::shared_ptr<Model> Model::FromMesh(std::shared_ptr<Mesh> mesh,
                                       std::shared_ptr<Material> material) {
  auto model = std::make_shared<Model>();
  model->meshes_.push_back(std::move(mesh));
  model->materials_.push_back(material ? std::move(material) : std::make_shared<Material>("Lit"));
  Node node;
  // Read through meshes_ because `mesh` has been moved from and is empty by now.
  node.name = model->meshes_[0]->name;
  node.mesh = 0;
  model->nodes_.push_back(node);
  model->Finish();
  return model;
}

// Counts what is drawn, not what is stored: two drawn nodes that share a mesh of 12 triangles
// count 24.
std::size_t Model::triangleCount() const {
  std::size_t count = 0;
  for (const Node& node : nodes_)
    if (node.drawn && node.mesh >= 0) count += meshes_[node.mesh]->triangleCount();
  return count;
}

// Joins the boxes of all drawn meshes, each moved by its node's matrix, into the model's bounds.
// It runs last, once the nodes and meshes are complete.
void Model::Finish() {
  std::vector<glm::mat4> world(nodes_.size());
  bool any = false;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    const glm::mat4 local = NodeMatrix(node.position, node.rotation, node.scale);
    world[i] = node.parent >= 0 ? world[node.parent] * local : local;
    // The skip comes after world[i] is set, because a node without a drawn mesh can still be the
    // parent of one that has it.
    if (!node.drawn || node.mesh < 0 || meshes_[node.mesh]->positions.empty()) continue;
    const Bounds b = meshes_[node.mesh]->bounds().Transformed(world[i]);
    if (!any) {
      // The first box replaces the bounds outright, so the default box is never joined in and
      // cannot stretch the result.
      bounds_ = b;
      any = true;
    } else {
      bounds_.Encapsulate(b);
    }
  }
  if (!any) bounds_ = Bounds{};
}

namespace {
// Models are assets: content/models/<path>.glb, loaded once per path.
const bool kModelLoaderRegistered = [] {
  // Runs during static initialisation, as part of setting the constant, whose value is not read.
  Assets::RegisterLoader<Model>("models", {".glb"},
                                [](const std::filesystem::path& file, std::string& error) {
                                  return Model::Load(file, error);
                                });
  return true;
}();
}  // namespace

}  // namespace engine
