#pragma once

// A model loaded from a binary glTF file (content/models/<path>.glb): its named nodes with their
// hierarchy and rest poses, the meshes they carry and the materials those meshes use. Node names
// are kept so that a renderer can find "main_rotor" and spin it; a node named "collision" (and
// everything under it) is never drawn. Files are authored right-handed; the loader mirrors them
// into our left-handed world (x right, y up, z forward) so that a model's front stays +z.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/bounds.h"

namespace engine {

class Material;
class Mesh;

class Model {
 public:
  struct Node {
    std::string name;
    int parent = -1;  ///< Index of the parent node; -1 for a root.
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    int mesh = -1;  ///< Index into meshes(), or -1.
    bool drawn = true;
  };

  /// Reads a .glb file; null with `error` set when it cannot.
  static std::shared_ptr<Model> Load(const std::filesystem::path& path, std::string& error);
  /// A model of one node that draws `mesh` with `material` (or a default Lit material).
  static std::shared_ptr<Model> FromMesh(std::shared_ptr<Mesh> mesh,
                                         std::shared_ptr<Material> material = nullptr);

  /// Parents always come before their children.
  const std::vector<Node>& nodes() const { return nodes_; }
  const std::vector<std::shared_ptr<Mesh>>& meshes() const { return meshes_; }
  /// One per material slot that the meshes' parts refer to.
  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
  /// Every drawn mesh at the rest pose, in the model's own space.
  const Bounds& bounds() const { return bounds_; }
  std::size_t triangleCount() const;

  /// Computes the rest-pose bounds; call after changing nodes or meshes.
  void Finish();

  std::vector<Node>& editableNodes() { return nodes_; }

 private:
  std::vector<Node> nodes_;
  std::vector<std::shared_ptr<Mesh>> meshes_;
  std::vector<std::shared_ptr<Material>> materials_;
  Bounds bounds_;
};

/// The local matrix of a node pose.
glm::mat4 NodeMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale);
/// Every node's matrix in the model's space, parents coming before their children.
void NodeMatrices(std::span<const Model::Node> nodes, std::vector<glm::mat4>& out);

}  // namespace engine
