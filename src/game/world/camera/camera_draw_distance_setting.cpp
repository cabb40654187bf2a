/*
 * Enabling publishes the component through one shared reference, so of several settings enabled in
 * turn the last one replaces those before it.
 */
#include "game/world/camera/camera_draw_distance_setting.h"

#include "engine/scene/field_codec.h"

namespace game {

void CameraDrawDistanceSetting::Describe(engine::Type<CameraDrawDistanceSetting>& type) {
  type.Field("farClipPlane", &CameraDrawDistanceSetting::farClipPlane, "units");
}
REGISTER_COMPONENT(CameraDrawDistanceSetting, engine::Component);

void CameraDrawDistanceSetting::OnEnable() { Instance = this; }

void CameraDrawDistanceSetting::OnDisable() { Instance = nullptr; }

}  // namespace game
