/*
 * Hands the cube map in the active sky's "_Tex" to the renderers below its object through Apply,
 * which OnEnable calls with that map and OnDisable with null. The sky is read once per enabling,
 * so a later change of sky shows only after the component has been disabled and enabled again.
 */
#include "game/world/rendering/apply_cube_reflection_from_scene.h"

#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codec.h"

namespace game {

void ApplyCubeReflectionFromScene::Describe(engine::Type<ApplyCubeReflectionFromScene>&) {}
REGISTER_COMPONENT(ApplyCubeReflectionFromScene, engine::Component);

void ApplyCubeReflectionFromScene::OnEnable() {
  cubeMap = nullptr;
  if (const engine::Material* sky = engine::RenderSettings::Active().skyMaterial.get()) {
    std::shared_ptr<engine::Texture> texture = sky->GetTexture("_Tex");
    if (texture && texture->isCubeMap()) cubeMap = texture;
  }
  // Runs with null too, so a sky without a cube map clears the property.
  Apply(cubeMap);
}

void ApplyCubeReflectionFromScene::OnDisable() { Apply(nullptr); }

void ApplyCubeReflectionFromScene::Apply(const std::shared_ptr<engine::Texture>& cube) const {
  for (engine::ModelRenderer* renderer :
       object().GetComponentsInChildren<engine::ModelRenderer>()) {
    const auto materials = renderer->sharedMaterials();
    if (materials.empty() || !materials.front()) continue;
    engine::Material& first = *materials.front();
    if (first.HasProperty("_Cube"))
      first.SetTexture("_Cube", cube);
    else if (first.HasProperty("_ReflectionMap"))
      first.SetTexture("_ReflectionMap", cube);
  }
}

}  // namespace game
