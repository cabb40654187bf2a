/*
 * Gives one object its own view of a shared model: a list of material pointers and a set of node
 * poses, both filled from the model by SetModel. The material methods call Prepare first, so an
 * asset that code assigns to `model` is taken up at the next use. The const methods cannot do that
 * and leave the state as it is.
 */
#include "engine/render/model_renderer.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_registry.h"
#include "engine/scene/field_codecs.h"

namespace engine {

void ModelRenderer::Describe(Type<ModelRenderer>& type) {
  type.Field("model", &ModelRenderer::model, "content/models/<path>.glb")
      .Field("castShadows", &ModelRenderer::castShadows)
      .Field("opacity", &ModelRenderer::opacity, "0..1")
      .Field("farModel", &ModelRenderer::farModel, "content/models/<path>.glb drawn far away")
      .Field("farDistance", &ModelRenderer::farDistance, "units from the camera");
}
REGISTER_COMPONENT(ModelRenderer, Component);

void ModelRenderer::OnEnable() {
  history_.Reset();
  Prepare();
  RenderRegistry::Add(this);
}

void ModelRenderer::OnDisable() { RenderRegistry::Remove(this); }

// The authored asset takes effect the first time it is needed, and again whenever code assigns
// another one; SetModel and SetMesh replace it until then.
void ModelRenderer::Prepare() {
  // An empty `model` changes nothing here, so a mesh given through SetMesh stays in place.
  if (model && model.get() != source_) {
    SetModel(model.shared());
    source_ = model.get();
  }
}

// Node poses go back to the new model's rest pose and replaced materials are dropped. Null leaves
// the lists empty, so there are no slots to set.
void ModelRenderer::SetModel(std::shared_ptr<Model> next) {
  model_ = std::move(next);
  materials_.clear();
  ownCopies_.clear();
  poses_.clear();
  if (!model_) return;
  materials_ = model_->materials();
  // Must stay the same length as materials_, since both are indexed by slot.
  ownCopies_.assign(materials_.size(), false);
  poses_ = model_->nodes();
}

void ModelRenderer::SetMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  SetModel(Model::FromMesh(std::move(mesh), std::move(material)));
}

std::span<const std::shared_ptr<Material>> ModelRenderer::sharedMaterials() {
  Prepare();
  return materials_;
}

void ModelRenderer::SetSharedMaterial(std::size_t slot, std::shared_ptr<Material> material) {
  Prepare();
  if (slot >= materials_.size()) return;
  materials_[slot] = std::move(material);
  // Makes materials() copy this slot again, so that edits through it never reach the material
  // passed in.
  ownCopies_[slot] = false;
}

std::span<const std::shared_ptr<Material>> ModelRenderer::materials() {
  Prepare();
  for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
    if (ownCopies_[slot]) continue;
    // An empty slot stays null but is still marked as done.
    if (materials_[slot]) materials_[slot] = materials_[slot]->Copy();
    ownCopies_[slot] = true;
  }
  return materials_;
}

void ModelRenderer::NodeMatrices(std::vector<glm::mat4>& out) const {
  engine::NodeMatrices(poses_, out);
}

Bounds ModelRenderer::worldBounds() const {
  // An asset assigned since the last picture counts already.
  const Model* shown = model && model.get() != source_ ? model.get() : model_.get();
  if (!shown || shown->meshes().empty()) return Bounds{object().position(), glm::vec3(0)};
  return shown->bounds().Transformed(object().localToWorld());
}

}  // namespace engine
