/*
 * Turns the collision part of a glTF model into one flat list of vertices and triangle indices,
 * and measures its box. `LoadModel` fills a `Model` with the JSON and the binary buffers, from
 * either container, then walks the nodes from those named "collision" downwards. For each node
 * with a mesh, `AddMesh` reads the vertex and index bytes through `Model::View`, moves the
 * vertices into the model's frame and appends them. The buffers must be loaded before the walk,
 * and their order must match the numbers used in the JSON.
 */
#include "engine/physics/collision_mesh.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

Bounds CollisionMesh::bounds() const {
  if (vertices.empty()) return {};
  // Starts at a real vertex; starting from a zero box would pull the origin into the bounds of a
  // mesh that lies far from it.
  Bounds box = Bounds::FromMinMax(vertices.front(), vertices.front());
  for (glm::vec3 v : vertices) box.Encapsulate(v);
  return box;
}

}  // namespace engine

// --- reading a model's collision node
// -------------------------------------------------------------

namespace engine {

namespace {

constexpr std::uint32_t kGlbMagic = 0x46546C67;  // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;
constexpr std::uint32_t kBinChunk = 0x004E4942;
// The primitive mode for separate triangles, which glTF also assumes when the mode is left out.
constexpr int kTriangles = 4;

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  // Binary mode keeps the platform from translating line ends inside the data.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives the node's transform relative to its parent, from a ready matrix or from its parts; a
// missing part keeps its neutral value.
glm::mat4 NodeMatrix(const nlohmann::json& node) {
  if (node.contains("matrix")) {
    std::array<float, 16> m{};
    for (int i = 0; i < 16; ++i) m[i] = node["matrix"][i].get<float>();
    // Both glTF and glm store matrices column by column, so the sixteen numbers go over unchanged.
    return glm::make_mat4(m.data());
  }
  glm::vec3 t(0), s(1);
  glm::quat r(1, 0, 0, 0);
  if (node.contains("translation"))
    t = {node["translation"][0].get<float>(), node["translation"][1].get<float>(),
         node["translation"][2].get<float>()};
  // glTF writes a quaternion as x, y, z, w, but this constructor takes w first, hence index 3 in
  // front.
  if (node.contains("rotation"))
    r = glm::quat(node["rotation"][3].get<float>(), node["rotation"][0].get<float>(),
                  node["rotation"][1].get<float>(), node["rotation"][2].get<float>());
  if (node.contains("scale"))
    s = {node["scale"][0].get<float>(), node["scale"][1].get<float>(),
         node["scale"][2].get<float>()};
  // Scale applies first and translation last: with scale 2 and translation (5, 0, 0), the point
  // (1, 0, 0) lands on (7, 0, 0).
  return glm::translate(glm::mat4(1), t) * glm::mat4_cast(r) * glm::scale(glm::mat4(1), s);
}

struct Model {
  nlohmann::json json;
  std::vector<std::vector<std::uint8_t>> buffers;
  std::string name;

  // The bytes of an accessor's elements, each `size` bytes, with their stride.
  std::span<const std::uint8_t> View(int accessor, int& count, int& stride, int& type) const {
    const auto& a = json.at("accessors").at(accessor);
    const auto& view = json.at("bufferViews").at(a.at("bufferView").get<int>());
    const auto& buffer = buffers.at(view.value("buffer", 0));
    const std::size_t offset = view.value("byteOffset", 0u) + a.value("byteOffset", 0u);
    const std::size_t length = view.at("byteLength").get<std::size_t>();
    count = a.at("count").get<int>();
    type = a.at("componentType").get<int>();
    // Stays 0 when the view names no stride, meaning packed elements; `AddMesh` then puts in the
    // size of a position.
    stride = view.value("byteStride", 0);
    if (offset > buffer.size() || length > buffer.size() - view.value("byteOffset", 0u))
      throw std::runtime_error(
          fmt::format("{}: accessor {} lies outside its buffer", name, accessor));
    // The span runs on to the end of the buffer, not of the view, so callers check that their own
    // elements fit. It borrows from `buffers` and is valid only while the `Model` keeps them.
    return std::span<const std::uint8_t>(buffer).subspan(offset);
  }
};

void AddMesh(const Model& model, int meshIndex, const glm::mat4& transform, CollisionMesh& out) {
  for (const auto& primitive : model.json.at("meshes").at(meshIndex).at("primitives")) {
    // Lines, points, strips and fans are skipped without an error.
    if (primitive.value("mode", kTriangles) != kTriangles) continue;
    int count = 0, stride = 0, type = 0;
    auto positions =
        model.View(primitive.at("attributes").at("POSITION").get<int>(), count, stride, type);
    if (type != 5126) throw std::runtime_error(model.name + ": positions are not floats");
    stride = stride ? stride : 12;
    // The last vertex needs its 12 bytes, not a full stride: 3 vertices at stride 16 need 2 * 16 +
    // 12 = 44 bytes.
    if (positions.size() < static_cast<std::size_t>(count - 1) * stride + 12)
      throw std::runtime_error(model.name + ": positions run past their buffer");
    // Indices count from 0 within each primitive, so they are shifted past the vertices already
    // stored: after a primitive with 4 vertices, index 2 becomes 6.
    const std::uint32_t base = static_cast<std::uint32_t>(out.vertices.size());
    for (int i = 0; i < count; ++i) {
      float p[3];
      // Copied bytewise, because the data need not be aligned for floats.
      std::memcpy(p, positions.data() + static_cast<std::size_t>(i) * stride, sizeof p);
      out.vertices.emplace_back(transform * glm::vec4(p[0], p[1], p[2], 1));
    }
    if (!primitive.contains("indices")) {
      // Without indices each three vertices in a row form a triangle, and a remainder is left out:
      // 7 vertices give 2 triangles.
      for (int i = 0; i + 2 < count; i += 3)
        out.indices.insert(out.indices.end(), {base + i, base + i + 1, base + i + 2});
      continue;
    }
    int indexCount = 0, indexStride = 0, indexType = 0;
    auto indices =
        model.View(primitive.at("indices").get<int>(), indexCount, indexStride, indexType);
    // Bytes per index for the component type; 0 marks a type that is refused.
    const int size = indexType == 5125 ? 4 : indexType == 5123 ? 2 : indexType == 5121 ? 1 : 0;
    if (!size) throw std::runtime_error(model.name + ": indices of an unknown type");
    if (indices.size() < static_cast<std::size_t>(indexCount) * size)
      throw std::runtime_error(model.name + ": indices run past their buffer");
    for (int i = 0; i < indexCount; ++i) {
      std::uint32_t index = 0;
      // Fills just the low bytes on a little-endian machine; the zero set above supplies the rest
      // for indices of 1 or 2 bytes.
      std::memcpy(&index, indices.data() + static_cast<std::size_t>(i) * size, size);
      // Tested before `base` is added, since afterwards a bad index could land on another
      // primitive's vertex unnoticed.
      if (index >= static_cast<std::uint32_t>(count))
        throw std::runtime_error(model.name + ": an index points past its vertices");
      out.indices.push_back(base + index);
    }
  }
}

}  // namespace

std::shared_ptr<CollisionMesh> CollisionMesh::LoadModel(const std::filesystem::path& file) {
  Model model{.name = file.string()};
  const std::vector<std::uint8_t> bytes = ReadBytes(file);
  try {
    // 20 bytes hold the 12-byte file header and one 8-byte chunk header. Anything without the
    // magic is parsed as JSON text.
    if (bytes.size() >= 20 && std::memcmp(bytes.data(), &kGlbMagic, 4) == 0) {
      std::size_t at = 12;
      while (at + 8 <= bytes.size()) {
        std::uint32_t length = 0, kind = 0;
        std::memcpy(&length, bytes.data() + at, 4);
        std::memcpy(&kind, bytes.data() + at + 4, 4);
        // The loop condition guarantees 8 bytes past `at`, so this subtraction cannot wrap.
        if (length > bytes.size() - at - 8)
          throw std::runtime_error(model.name + ": a chunk is cut");
        const auto* chunk = bytes.data() + at + 8;
        if (kind == kJsonChunk) model.json = nlohmann::json::parse(chunk, chunk + length);
        if (kind == kBinChunk) model.buffers.emplace_back(chunk, chunk + length);
        // Steps over header and data: a chunk at 12 with 100 bytes of data is followed by one at
        // 120. Chunks of other kinds are passed over the same way.
        at += 8 + length;
      }
    } else {
      model.json = nlohmann::json::parse(bytes.begin(), bytes.end());
      // Buffer files are found relative to the model's own folder and added in list order, so that
      // buffer numbers stay valid.
      for (const auto& buffer : model.json.value("buffers", nlohmann::json::array()))
        model.buffers.push_back(
            ReadBytes(file.parent_path() / buffer.at("uri").get<std::string>()));
    }
    if (!model.json.contains("nodes")) throw std::runtime_error(model.name + ": no nodes");
    const auto& nodes = model.json["nodes"];
    // glTF lists children only, so the way up is built here; -1 marks a root.
    std::vector<int> parent(nodes.size(), -1);
    for (std::size_t i = 0; i < nodes.size(); ++i)
      for (const auto& child : nodes[i].value("children", nlohmann::json::array()))
        if (child.get<std::size_t>() < nodes.size())
          parent[child.get<std::size_t>()] = static_cast<int>(i);
    auto worldOf = [&](int node) {
      glm::mat4 m(1);
      // Climbs to the root, putting each ancestor's matrix on the left so that it applies after
      // the child's. The limit of 64 steps ends the climb if the parents form a ring.
      for (int at = node, guard = 0; at >= 0 && guard < 64; at = parent[at], ++guard)
        m = NodeMatrix(nodes[at]) * m;
      return m;
    };
    auto mesh = std::make_shared<CollisionMesh>();
    bool found = false;
    // The collision node and everything below it.
    std::vector<int> pending;
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].value("name", "") == "collision") pending.push_back(static_cast<int>(i));
    found = !pending.empty();
    while (!pending.empty()) {
      const int node = pending.back();
      pending.pop_back();
      if (nodes[node].contains("mesh"))
        AddMesh(model, nodes[node]["mesh"].get<int>(), worldOf(node), *mesh);
      for (const auto& child : nodes[node].value("children", nlohmann::json::array()))
        pending.push_back(child.get<int>());
    }
    if (!found) throw std::runtime_error(model.name + ": no node named 'collision'");
    // Reached when the node exists but holds no mesh, or only primitives that `AddMesh` skips.
    if (mesh->indices.empty())
      throw std::runtime_error(model.name + ": the collision node has no triangles");
    return mesh;
  } catch (const nlohmann::json::exception& e) {
    // Only JSON errors need the file name added; the runtime errors thrown above already carry it
    // and pass through.
    throw std::runtime_error(fmt::format("{}: {}", model.name, e.what()));
  }
}

}  // namespace engine
