/*
 * Measures the screen whenever the component is enabled and passes width over height to Apply,
 * which sets the two objects to opposite active states.
 */
#include "game/core/platform/low_aspect_ratio_game_object_switch.h"

#include "engine/platform/device.h"
#include "engine/scene/field_codec.h"

namespace game {

void LowAspectRatioGameObjectSwitch::Describe(engine::Type<LowAspectRatioGameObjectSwitch>& type) {
  type.Field("executeOnAwake", &LowAspectRatioGameObjectSwitch::executeOnAwake)
      .Field("defaultGameObject", &LowAspectRatioGameObjectSwitch::defaultGameObject)
      .Field("lowAspectRatioGameObject", &LowAspectRatioGameObjectSwitch::lowAspectRatioGameObject);
}
REGISTER_COMPONENT(LowAspectRatioGameObjectSwitch, engine::Component);

void LowAspectRatioGameObjectSwitch::OnEnable() {
  if (!executeOnAwake) return;
  const glm::ivec2 size = engine::Device::screenSize();
  // A height of 0 would divide by zero, so the objects are then left as they are.
  if (size.y > 0) Apply(static_cast<float>(size.x) / static_cast<float>(size.y));
}

// Callers may use this directly; it does not look at `executeOnAwake`. 1920x1200 gives 1.6 and
// picks the low object, 1920x1080 gives about 1.78 and picks the default; exactly 1.76 also counts
// as default.
void LowAspectRatioGameObjectSwitch::Apply(float aspectRatio) {
  const bool low = aspectRatio < kLowAspectRatio;
  if (engine::SceneObject* narrow = lowAspectRatioGameObject.TryGet()) narrow->SetActive(low);
  if (engine::SceneObject* wide = defaultGameObject.TryGet()) wide->SetActive(!low);
}

}  // namespace game
