/*
 * Gives the level's states a common registered base and one guarded way to the level manager.
 */
#include "game/level/states/level_state_object.h"

#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void LevelStateObject::Describe(engine::Type<LevelStateObject>&) {}
REGISTER_COMPONENT(LevelStateObject, engine::Component);

LevelManager* LevelStateObject::Manager() {
  // The instance is tested first, so the registry is not asked outside a level.
  return LevelSystems::instance ? LevelSystems::LevelManager() : nullptr;
}

}  // namespace game
