/*
 * Waits in a routine until the game systems are ready, then finds the fleet on the "Convoy" object
 * and applies one mode to every live ship in it. The list itself is only read. Each enabling of
 * the component starts this again.
 */
#include "game/level/convoy/player_ships_manager.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "game/core/pools/object_pool_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/convoy/player_ships.h"

namespace game {

void PlayerShipsManager::Describe(engine::Type<PlayerShipsManager>& type) {
  type.Field("playerShipsMode", &PlayerShipsManager::playerShipsMode,
             "what becomes of the listed ships; no mode spawns any");
}
REGISTER_COMPONENT(PlayerShipsManager, engine::Component);

void PlayerShipsManager::OnEnable() { StartRoutine(InitializeWhenGameSystemsAreReady()); }

engine::Routine PlayerShipsManager::InitializeWhenGameSystemsAreReady() {
  co_await engine::Until([] { return GameSystems::isReady; });
  Initialize();
}

void PlayerShipsManager::Initialize() {
  engine::SceneObject* convoy = engine::World::Get().Find("Convoy");
  // Without the convoy object, or without a fleet on it, nothing is changed and no later attempt
  // follows until the next enabling or call.
  if (!convoy) return;
  _playerShips = convoy->GetComponent<PlayerShips>();
  PlayerShips* ships = _playerShips.TryGet();
  if (!ships) return;
  for (const engine::Ref<engine::SceneObject>& ship : ships->playerShips) {
    engine::SceneObject* live = ship.TryGet();
    if (!live) continue;
    switch (playerShipsMode) {
      case PlayerShipsMode::Hide:
        live->SetActive(false);
        break;
      // The entry stays in the list, which is being walked here; PlayerShips::Refresh is what
      // drops entries.
      case PlayerShipsMode::Destroy:
        ObjectPoolManager::DestroyPooled(live);
        break;
      // Both modes switch the ship on, which also undoes an earlier Hide, since hidden ships stay
      // listed.
      case PlayerShipsMode::KeepExistingOrSpawnNew:
      case PlayerShipsMode::SpawnNew:
        live->SetActive(true);
        break;
    }
  }
}

}  // namespace game
