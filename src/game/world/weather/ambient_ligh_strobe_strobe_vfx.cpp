/*
 * Switches a decal object on and off by name or by direct call; the lightning strobe calls `Show`
 * and `Hide` around each of its flashes.
 */
#include "game/world/weather/ambient_ligh_strobe_strobe_vfx.h"

#include "engine/scene/field_codec.h"

namespace game {

void AmbientLighStrobeStrobeVFX::Describe(engine::Type<AmbientLighStrobeStrobeVFX>& type) {
  type.Field("decalObject", &AmbientLighStrobeStrobeVFX::decalObject)
      .Operation("Show", &AmbientLighStrobeStrobeVFX::Show)
      .Operation("Hide", &AmbientLighStrobeStrobeVFX::Hide);
}
REGISTER_COMPONENT(AmbientLighStrobeStrobeVFX, engine::Component);

void AmbientLighStrobeStrobeVFX::Show() {
  // With no decal to be had the call does nothing, so an effect without one is harmless.
  if (engine::SceneObject* decal = decalObject.TryGet()) decal->SetActive(true);
}

void AmbientLighStrobeStrobeVFX::Hide() {
  if (engine::SceneObject* decal = decalObject.TryGet()) decal->SetActive(false);
}

}  // namespace game
