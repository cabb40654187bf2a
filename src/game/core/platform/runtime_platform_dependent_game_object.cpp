/*
 * Decides at once on enable, from a platform fixed at build time, whether the object is switched
 * off.
 */
#include "game/core/platform/runtime_platform_dependent_game_object.h"

#include "engine/scene/field_codec.h"

namespace game {

void RuntimePlatformDependentGameObject::Describe(
    engine::Type<RuntimePlatformDependentGameObject>& type) {
  type.Field("supportedPlatforms", &RuntimePlatformDependentGameObject::supportedPlatforms)
      .Field("invertSelection", &RuntimePlatformDependentGameObject::invertSelection);
}
REGISTER_COMPONENT(RuntimePlatformDependentGameObject, engine::Component);

void RuntimePlatformDependentGameObject::OnEnable() {
  // Starts from the answer for no match, which is also the answer for an empty list. With only
  // Android listed the object goes off; with the selection inverted it stays.
  bool active = invertSelection;
  for (RuntimePlatform platform : supportedPlatforms) {
    if (platform != Current()) continue;
    active = !invertSelection;
    break;
  }
  // Only deactivates, since the object is already being enabled when this runs.
  if (!active) object().SetActive(false);
}

}  // namespace game
