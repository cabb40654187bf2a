#pragma once

// Decides, once the game systems are ready, what becomes of the listed ships of the convoy:
// shown, hidden or given back to their pool.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class PlayerShips;

class PlayerShipsManager : public engine::Component {
 public:
  enum class PlayerShipsMode { KeepExistingOrSpawnNew = 0, Hide = 1, SpawnNew = 2, Destroy = 3 };

  PlayerShipsMode playerShipsMode = PlayerShipsMode::KeepExistingOrSpawnNew;
  engine::Ref<PlayerShips> _playerShips;

  void Initialize();

  static void Describe(engine::Type<PlayerShipsManager>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine InitializeWhenGameSystemsAreReady();
};
ENUM_NAMES(PlayerShipsManager::PlayerShipsMode, KeepExistingOrSpawnNew, Hide, SpawnNew, Destroy);

}  // namespace game
