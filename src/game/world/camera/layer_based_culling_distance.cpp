/*
 * Merges the configured distances into the camera's present ones on enabling and hands over the
 * whole table in one assignment. Later changes to settings take effect at the next enable.
 */
#include "game/world/camera/layer_based_culling_distance.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"

namespace game {

void LayerCullingDistance::Describe(engine::Type<LayerCullingDistance>& type) {
  type.Field("layerNr", &LayerCullingDistance::layerNr, "render layer 0..31")
      .Field("farCliplane", &LayerCullingDistance::farCliplane, "units");
}
REGISTER_RECORD(LayerCullingDistance);

void LayerBasedCullingDistance::Describe(engine::Type<LayerBasedCullingDistance>& type) {
  type.Field("settings", &LayerBasedCullingDistance::settings);
}
REGISTER_COMPONENT(LayerBasedCullingDistance, engine::Component);

void LayerBasedCullingDistance::OnCreate() { m_Camera = GetComponent<engine::Camera>(); }

void LayerBasedCullingDistance::OnEnable() {
  engine::Camera* camera = m_Camera.TryGet();
  if (!camera) return;
  distances.assign(engine::Camera::kLayers, 0.0f);
  // Filled from the camera first, so that layers without a setting keep their distance. With a
  // single entry for layer 9, the other slots go back with the values read here.
  for (int layer = 0; layer < engine::Camera::kLayers; ++layer)
    distances[layer] = camera->CullDistance(layer);
  // A layer outside 0..31 has no slot to write.
  for (const LayerCullingDistance& setting : settings)
    if (setting.layerNr >= 0 && setting.layerNr < engine::Camera::kLayers)
      distances[setting.layerNr] = setting.farCliplane;
  camera->layerCullDistances = distances;
}

}  // namespace game
