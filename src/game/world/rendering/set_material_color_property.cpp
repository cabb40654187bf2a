/*
 * Writes the colour to the first of the renderer's shared materials each frame, so anything else
 * that shows this material takes the colour too, and a change made elsewhere to the property lasts
 * only until the next Update.
 */
#include "game/world/rendering/set_material_color_property.h"

#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"

namespace game {

void SetMaterialColorProperty::Describe(engine::Type<SetMaterialColorProperty>& type) {
  type.Field("color", &SetMaterialColorProperty::color)
      .Field("propertyName", &SetMaterialColorProperty::propertyName)
      .Field("renderer", &SetMaterialColorProperty::renderer);
}
REGISTER_COMPONENT(SetMaterialColorProperty, engine::Component);

void SetMaterialColorProperty::Update() {
  engine::ModelRenderer* target = renderer.TryGet();
  if (!target) return;
  const auto materials = target->sharedMaterials();
  if (!materials.empty() && materials.front()) materials.front()->SetColor(propertyName, color);
}

}  // namespace game
