/*
 * Recomputes the camera's far clip plane in each Update from a stored base distance and the
 * camera's height. The base comes from the camera on creation and is replaced on enabling when a
 * CameraDrawDistanceSetting exists.
 */
#include "game/world/camera/height_based_draw_distance.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "game/world/camera/camera_draw_distance_setting.h"

namespace game {

void HeightBasedDrawDistance::Describe(engine::Type<HeightBasedDrawDistance>& type) {
  type.Field("maxDrawDistance", &HeightBasedDrawDistance::maxDrawDistance, "units")
      .Field("startThreshold", &HeightBasedDrawDistance::startThreshold, "world height")
      .Field("endThreshold", &HeightBasedDrawDistance::endThreshold, "world height");
}
REGISTER_COMPONENT(HeightBasedDrawDistance, engine::Component);

void HeightBasedDrawDistance::OnCreate() {
  _camera = GetComponent<engine::Camera>();
  if (const engine::Camera* camera = _camera.TryGet()) m_unmodiefiedFarClipPlane = camera->farClip;
}

void HeightBasedDrawDistance::OnEnable() {
  if (const CameraDrawDistanceSetting* setting = CameraDrawDistanceSetting::Instance.TryGet())
    m_unmodiefiedFarClipPlane = setting->farClipPlane;
}

void HeightBasedDrawDistance::Update() {
  engine::Camera* camera = _camera.TryGet();
  if (!camera) return;
  const float y = camera->object().position().y;
  // Starts from the stored base, not from the camera's present value, or the gain would pile up
  // frame after frame.
  float farClip = m_unmodiefiedFarClipPlane;
  if (y > startThreshold) {
    const float span = endThreshold - startThreshold;
    const float t = span != 0 ? std::clamp((y - startThreshold) / span, 0.0f, 1.0f) : 0.0f;
    // With the default fields and a base of 25000, a height of 750 gives t = 0.5 and a far clip of
    // 512500.
    farClip += (maxDrawDistance - m_unmodiefiedFarClipPlane) * t;
  }
  camera->farClip = farClip;
}

}  // namespace game
