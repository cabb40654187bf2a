#pragma once

// An action that spawns the player through a pad of the level, at most once in its lifetime,
// and is ready once the spawn has settled; freezing or muting, when asked for, is applied then
// (and the controller reset with them).

#include <string>

#include "engine/scene/routine.h"
#include "game/core/config/resource_keys.h"
#include "game/level/actions/state_action.h"

namespace game {

class PlayerVehicle;
struct PostSpawnSettings;

class SpawnPlayerAction : public StateAction {
 public:
  ResourceKeys::SpawnpointID spawnpointId = ResourceKeys::SpawnpointID::NotSet;
  std::string customSpawnPointName;  ///< Used when no id is set; empty: the level's default.
  float delay = 0;                   ///< Game seconds before the spawn.
  bool applyFreezing = false;
  bool applyInputMute = false;
  bool resetController = false;  ///< Only together with freezing or muting.
  bool freezePosition = false;
  bool freezeRotation = false;
  bool muteAimInput = false;
  bool muteEvasiveInput = false;
  bool muteVelocityInput = false;
  bool m_executedOnce = false;  ///< Never cleared.
  bool m_settingsApplied = false;

  void Execute() override;
  void Spawn();
  void ApplySettings(PlayerVehicle& vehicle);
  void FreezeVehicle(PlayerVehicle& vehicle);
  void MuteVehicleController(PlayerVehicle& vehicle);
  void ResetController(PlayerVehicle& vehicle);

  static void Describe(engine::Type<SpawnPlayerAction>& type);

 protected:
  void OnDisable() override;

 private:
  engine::Routine DelayedSpawn();
  engine::Routine Settle(engine::Ref<PlayerVehicle> vehicle);
  PostSpawnSettings Settings() const;
};

}  // namespace game
