#include "game/world/camera/fog_based_draw_distance.h"

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"

namespace game {

REGISTER_COMPONENT(FogBasedDrawDistance, engine::Component);

void FogBasedDrawDistance::OnCreate() { m_camera = GetComponent<engine::Camera>(); }

void FogBasedDrawDistance::OnEnable() {
  engine::Camera* camera = m_camera.TryGet();
  if (!camera) return;
  const engine::Fog& fog = engine::RenderSettings::Active().fog;
  // Exponential fog of no density sets no limit: the far clip plane stays as it is.
  const bool exponential =
      fog.mode == engine::FogMode::Exponential || fog.mode == engine::FogMode::ExponentialSquared;
  if (exponential && !(fog.density > 0)) return;
  switch (fog.mode) {
    case engine::FogMode::Linear:
      camera->farClip = fog.end;
      break;
    case engine::FogMode::Exponential:
      camera->farClip = 6.2659016f / fog.density;
      break;
    case engine::FogMode::ExponentialSquared:
      camera->farClip = 2.5031784f / fog.density;  // the square root of the constant above
      break;
  }
}

}  // namespace game
