#pragma once

// What the two ways of spawning the player from a script (the `SpawnPlayer` scene component and
// the `SpawnPlayerAction`) share: choosing the pad, waiting until the spawn has settled, and the
// settings applied to the helicopter after that.

#include <string>

#include "engine/scene/routine.h"
#include "game/core/config/resource_keys.h"

namespace game {

class PlayerVehicle;

/// Spawns through the pad of that id, else the pad of that name, else the level's default.
void SpawnThroughLevelManager(ResourceKeys::SpawnpointID spawnpointId,
                              const std::string& customSpawnPointName);

/// Whether a spawned helicopter has come in as the level's spawn state says and its flight
/// controller is ready. A take-off ends under player control, which counts as settled too.
bool SpawnHasSettled(const PlayerVehicle& vehicle);

struct PostSpawnSettings {
  bool resetController = false;
  bool applyFreezing = false;
  bool freezePosition = false;
  bool freezeRotation = false;
  bool applyInputMute = false;
  bool muteAimInput = false;
  bool muteEvasiveInput = false;
  bool muteVelocityInput = false;

  void Apply(PlayerVehicle& vehicle) const;
};

}  // namespace game
