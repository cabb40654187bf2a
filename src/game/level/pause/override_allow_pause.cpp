#include "game/level/pause/override_allow_pause.h"

#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void OverrideAllowPause::Describe(engine::Type<OverrideAllowPause>&) {}
REGISTER_COMPONENT(OverrideAllowPause, engine::Component);

void OverrideAllowPause::OnEnable() {
  if (!LevelSystems::instance) return;
  if (LevelManager* manager = LevelSystems::LevelManager()) manager->m_allowPauseOverride = true;
}

void OverrideAllowPause::OnDisable() {
  // The registry's references outlive the level, so the manager is still reachable while the
  // level unloads.
  if (LevelManager* manager = LevelSystems::LevelManager()) manager->m_allowPauseOverride = false;
}

}  // namespace game
