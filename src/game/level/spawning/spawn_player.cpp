/*
 * Spawns the player through SpawnThroughLevelManager on the component's first enabling, at once or
 * after a delay. A second routine then waits until the helicopter has settled and applies the
 * freeze, mute and reset settings. Being disabled before that point is logged as an error if
 * freezing or muting was asked for.
 */
#include "game/level/spawning/spawn_player.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/level/flow/current_player.h"
#include "game/level/spawning/spawn_settling.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void SpawnPlayer::Describe(engine::Type<SpawnPlayer>& type) {
  type.Field("spawnpointId", &SpawnPlayer::spawnpointId, "the pad by id")
      .Field("customSpawnPointName", &SpawnPlayer::customSpawnPointName,
             "the pad by object name, when no id is set")
      .Field("delay", &SpawnPlayer::delay, "game seconds before the spawn")
      .Field("applyFreezing", &SpawnPlayer::applyFreezing)
      .Field("applyInputMute", &SpawnPlayer::applyInputMute)
      .Field("resetController", &SpawnPlayer::resetController)
      .Field("freezePosition", &SpawnPlayer::freezePosition)
      .Field("freezeRotation", &SpawnPlayer::freezeRotation)
      .Field("muteAimInput", &SpawnPlayer::muteAimInput)
      .Field("muteEvasiveInput", &SpawnPlayer::muteEvasiveInput)
      .Field("muteVelocityInput", &SpawnPlayer::muteVelocityInput);
}
REGISTER_COMPONENT(SpawnPlayer, engine::Component);

PostSpawnSettings SpawnPlayer::Settings() const {
  // The values are matched by position, so their order must follow that of PostSpawnSettings.
  return {resetController, applyFreezing, freezePosition,   freezeRotation,
          applyInputMute,  muteAimInput,  muteEvasiveInput, muteVelocityInput};
}

void SpawnPlayer::OnEnable() {
  // The flag is set before the spawn and not cleared here, so a later enabling does nothing, even
  // if the delay had not yet run out.
  if (m_executedOnce) return;
  m_executedOnce = true;
  if (delay > 0)
    StartRoutine(DelayedSpawn());
  else
    Spawn();
}

void SpawnPlayer::OnDisable() {
  if ((applyFreezing || applyInputMute) && !m_settingsApplied)
    engine::log::Error("Spawnplayer on {}Did not have time time to apply settings",
                       object().name());
}

engine::Routine SpawnPlayer::DelayedSpawn() {
  co_await engine::Seconds(delay);
  Spawn();
}

void SpawnPlayer::Spawn() {
  SpawnThroughLevelManager(spawnpointId, customSpawnPointName);
  StartRoutine(WaitForSpawnToFinishToApplySettings());
}

engine::Routine SpawnPlayer::WaitForSpawnToFinishToApplySettings() {
  engine::Ref<PlayerVehicle> vehicle = PlayerScript::CurrentPlayerVehicle();
  // The wait ends only with a vehicle that exists and has settled, so Apply below does not
  // dereference an empty reference; until then m_settingsApplied stays false for OnDisable to see.
  co_await engine::Until([vehicle] { return vehicle && SpawnHasSettled(*vehicle); });
  m_settingsApplied = true;
  Settings().Apply(*vehicle);
}

}  // namespace game
