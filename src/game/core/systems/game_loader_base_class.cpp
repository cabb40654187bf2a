/*
 * Makes the loader reachable through the static Instance once it is created.
 */
#include "game/core/systems/game_loader_base_class.h"

namespace game {

REGISTER_COMPONENT(GameLoaderBaseClass, engine::Component);

void GameLoaderBaseClass::OnCreate() { Instance = engine::Ref<GameLoaderBaseClass>(this); }

}  // namespace game
