#pragma once

// Gives the camera beside it a cull distance per render layer when enabled, so that small
// things (buoys, debris) stop being drawn long before the far clip plane.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/record.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

struct LayerCullingDistance {
  int layerNr = 0;        ///< A render layer, 0..31.
  float farCliplane = 0;  ///< Units.
  static void Describe(engine::Type<LayerCullingDistance>& type);
};

class LayerBasedCullingDistance : public engine::Component {
 public:
  std::vector<LayerCullingDistance> settings;  ///< A later entry wins for a repeated layer.

  static void Describe(engine::Type<LayerBasedCullingDistance>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::Camera> m_Camera;
  std::vector<float> distances;
};

}  // namespace game
