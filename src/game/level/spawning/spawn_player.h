#pragma once

// A scene script that spawns the player when its object is first enabled (or `delay` seconds
// later), through a pad of the level, and once the spawn has settled resets, freezes or mutes
// the helicopter as authored. Later enables do nothing.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/config/resource_keys.h"

namespace game {

struct PostSpawnSettings;

class SpawnPlayer : public engine::Component {
 public:
  ResourceKeys::SpawnpointID spawnpointId = ResourceKeys::SpawnpointID::NotSet;
  std::string customSpawnPointName;  ///< Used when no id is set; empty: the level's default.
  float delay = 0;                   ///< Game seconds before the spawn.
  bool applyFreezing = false;
  bool applyInputMute = false;
  bool resetController = false;
  bool freezePosition = false;
  bool freezeRotation = false;
  bool muteAimInput = false;
  bool muteEvasiveInput = false;
  bool muteVelocityInput = false;
  bool m_executedOnce = false;
  bool m_settingsApplied = false;

  static void Describe(engine::Type<SpawnPlayer>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Spawn();
  engine::Routine DelayedSpawn();
  engine::Routine WaitForSpawnToFinishToApplySettings();
  PostSpawnSettings Settings() const;
};

}  // namespace game
