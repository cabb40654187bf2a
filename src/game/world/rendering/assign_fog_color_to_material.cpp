/*
 * Compares the active fog colour with the last one it wrote, each frame, and touches the materials
 * only when the two differ. OnCreate looks up the renderer on the same object, and Update reads it
 * from there.
 */
#include "game/world/rendering/assign_fog_color_to_material.h"

#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/field_codec.h"

namespace game {

namespace {

// Amounts to a distance of about 0.00001: a change of 0.001 in one channel gives 0.000001 here and
// counts as a new colour.
constexpr float kSameColour = 9.9999994e-11f;  // squared distance of two colours as 4-vectors

float SquaredDistance(engine::Color a, engine::Color b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void AssignFogColorToMaterial::Describe(engine::Type<AssignFogColorToMaterial>& type) {
  type.Field("colorPropertyName", &AssignFogColorToMaterial::colorPropertyName);
}
REGISTER_COMPONENT(AssignFogColorToMaterial, engine::Component);

void AssignFogColorToMaterial::OnCreate() {
  m_meshRenderer = GetComponent<engine::ModelRenderer>();
}

void AssignFogColorToMaterial::Update() {
  const engine::Color fog = engine::RenderSettings::Active().fog.color;
  if (SquaredDistance(fog, m_previousColor) < kSameColour) return;
  engine::ModelRenderer* renderer = m_meshRenderer.TryGet();
  if (!renderer) return;
  for (const auto& material : renderer->materials())
    if (material && material->HasProperty(colorPropertyName))
      material->SetColor(colorPropertyName, fog);
  // Stored only after the materials are written, so a frame without a renderer leaves the change
  // pending.
  m_previousColor = fog;
}

}  // namespace game
