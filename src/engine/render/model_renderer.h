#pragma once

// Draws a model at its object's pose. The model's materials are shared by every renderer of that
// model; a renderer's own list can be read and replaced slot by slot without touching other
// instances, and `materials()` gives it copies of its own the first time it is asked. Each
// renderer can be switched off alone, drop its shadow, fade (opacity) and turn the model's nodes
// (a rotor) without copying the model. Far away a simpler model can stand in for it: it is
// drawn with its own materials and rest pose.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/bounds.h"
#include "engine/render/model.h"
#include "engine/render/pose_history.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class Mesh;

class ModelRenderer : public Component {
 public:
  Asset<Model> model;        ///< content/models/<path>.glb
  bool castShadows = false;  ///< A soft blob on the sea below, for aircraft.
  float opacity = 1;         ///< 0..1; below 1 it is drawn blended.
  Asset<Model> farModel;     ///< Drawn instead beyond `farDistance`; none: the model always.
  float farDistance = 1500;  ///< Units from the camera, scaled with the quality's distances.

  static void Describe(Type<ModelRenderer>& type);

  void SetModel(std::shared_ptr<Model> next);
  /// Draws a mesh made while running, with one material, in place of the model.
  void SetMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);
  /// What is drawn: the authored model, or what SetModel or SetMesh gave.
  const Model* currentModel() {
    Prepare();
    return model_.get();
  }

  /// This renderer's material per slot (shared with others until replaced).
  std::span<const std::shared_ptr<Material>> sharedMaterials();
  /// Replaces one slot for this renderer alone; allocates nothing once the list exists.
  void SetSharedMaterial(std::size_t slot, std::shared_ptr<Material> material);
  /// This renderer's own copies, made the first time each slot is asked for (again after a
  /// slot was replaced with a shared material).
  std::span<const std::shared_ptr<Material>> materials();

  /// The model's box at the object's present pose, in world space; empty at the object's place
  /// when there is nothing to draw. Works without a window.
  Bounds worldBounds() const;
  /// Every node's matrix in the model's space, for this renderer's node poses.
  void NodeMatrices(std::vector<glm::mat4>& out) const;

  PoseHistory& history() { return history_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Prepare();

  std::shared_ptr<Model> model_;
  const Model* source_ = nullptr;  // the authored asset that model_ came from
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> ownCopies_;     // per slot: materials_ holds this renderer's own copy
  std::vector<Model::Node> poses_;  // per-instance node poses
  PoseHistory history_;
};

}  // namespace engine
