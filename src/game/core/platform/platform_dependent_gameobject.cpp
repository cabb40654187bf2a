/*
 * Each enable starts a routine that waits for the game systems, then deactivates the object if the
 * current platform is not listed. It never activates anything, so the object stays active during
 * the wait.
 */
#include "game/core/platform/platform_dependent_gameobject.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"

namespace game {

void PlatformDependentGameobject::Describe(engine::Type<PlatformDependentGameobject>& type) {
  type.Field("supportedPlatforms", &PlatformDependentGameobject::supportedPlatforms);
}
REGISTER_COMPONENT(PlatformDependentGameobject, engine::Component);

void PlatformDependentGameobject::OnEnable() { StartRoutine(Decide()); }

engine::Routine PlatformDependentGameobject::Decide() {
  // Both conditions are needed: the next line dereferences the instance and reads a platform that
  // should be settled by then.
  co_await engine::Until([] { return GameSystems::isReady && GameSystems::instance; });
  const Platform current = GameSystems::instance->currentPlatform;
  const bool supported = std::find(supportedPlatforms.begin(), supportedPlatforms.end(), current) !=
                         supportedPlatforms.end();
  if (!supported) object().SetActive(false);
}

}  // namespace game
