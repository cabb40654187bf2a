/*
 * Builds one upright quad on the high-z face of the playable area's box and shows it while the
 * tracked object is close. OnEnable makes the mesh once from the area's bounds; Update then asks
 * IsClose, switches the wall object on or off, and hands the tracked position to the wall's first
 * material.
 */
#include "game/world/markers/playable_area_border_visuals.h"

#include <cmath>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"
#include "game/level/rails/playable_area.h"

namespace game {

void PlayableAreaBorderVisuals::Describe(engine::Type<PlayableAreaBorderVisuals>& type) {
  using C = PlayableAreaBorderVisuals;
  type.Field("hideRendererThreshold", &C::hideRendererThreshold, "units")
      .Field("trackedTransform", &C::trackedTransform)
      .Field("renderer", &C::renderer)
      .Field("playableArea", &C::playableArea);
}
REGISTER_COMPONENT(PlayableAreaBorderVisuals, engine::Component);

// A wall on the far face of the area along z.
void PlayableAreaBorderVisuals::OnEnable() {
  engine::ModelRenderer* wall = renderer.TryGet();
  const PlayableArea* area = playableArea.TryGet();
  if (!wall || !area) return;
  // The corners below come straight from the area's box, so the wall object must add no offset or
  // scale of its own.
  engine::SceneObject& wallObject = wall->object();
  wallObject.SetPosition(glm::vec3(0));
  wallObject.SetLocalScale(glm::vec3(1));
  const engine::Bounds box = area->Bounds();
  const glm::vec3 lo = box.center - box.extents;
  const glm::vec3 hi = box.center + box.extents;
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->positions = {
      {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
  mesh->normals.assign(4, {0, 0, 1});
  // Two triangles that share the diagonal between corners 1 and 2.
  mesh->indices = {0, 2, 1, 2, 3, 1};
  mesh->MarkChanged();
  // Read before the mesh is replaced, so that the first material already on the wall is passed on
  // with the new mesh.
  const auto materials = wall->sharedMaterials();
  wall->SetMesh(mesh, materials.empty() ? nullptr : materials.front());
}

bool PlayableAreaBorderVisuals::IsClose() const {
  const engine::SceneObject* tracked = trackedTransform.TryGet();
  const engine::ModelRenderer* wall = renderer.TryGet();
  if (!tracked || !wall) return false;
  const glm::vec3 offset = tracked->position() - wall->object().position();
  // One axis is enough and height plays no part: with a threshold of 500, an offset of 300 along x
  // and 2000 along z is close.
  return std::abs(offset.x) < hideRendererThreshold || std::abs(offset.z) < hideRendererThreshold;
}

void PlayableAreaBorderVisuals::Update() {
  engine::ModelRenderer* wall = renderer.TryGet();
  if (!wall) return;
  const bool close = IsClose();
  wall->object().SetActive(close);
  // Past this point trackedTransform is known to resolve, since IsClose returns false without it;
  // the dereference below relies on that.
  if (!close) return;
  const auto materials = wall->sharedMaterials();
  if (!materials.empty() && materials.front())
    materials.front()->SetVector("_PlayerPosition", glm::vec4(trackedTransform->position(), 0));
}

}  // namespace game
