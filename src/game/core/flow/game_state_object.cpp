/*
 * Finds the game manager for a state: one among its parents comes first, then the registered one,
 * so callers check for null.
 */
#include "game/core/flow/game_state_object.h"

#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {

REGISTER_COMPONENT(GameStateObject, engine::Component);

GameManager* GameStateObject::manager() const {
  if (GameManager* own = GetComponentInParent<GameManager>()) return own;
  return GameSystems::GameManager();
}

}  // namespace game
