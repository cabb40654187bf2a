/*
 * Spawns the player at once or after a delay, then waits until the vehicle has settled before it
 * applies freezing or muting and reports Executed. Execute reaches Spawn directly or by way of
 * DelayedSpawn, and Spawn starts Settle on the current vehicle. Two flags carry over between
 * calls: m_executedOnce blocks a second spawn, and m_settingsApplied tells OnDisable whether the
 * requested settings were applied.
 */
#include "game/level/actions/spawn_player_action.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/level/flow/current_player.h"
#include "game/level/spawning/spawn_settling.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void SpawnPlayerAction::Describe(engine::Type<SpawnPlayerAction>& type) {
  type.Field("spawnpointId", &SpawnPlayerAction::spawnpointId, "the pad by id")
      .Field("customSpawnPointName", &SpawnPlayerAction::customSpawnPointName,
             "the pad by object name, when no id is set")
      .Field("delay", &SpawnPlayerAction::delay, "game seconds before the spawn")
      .Field("applyFreezing", &SpawnPlayerAction::applyFreezing)
      .Field("applyInputMute", &SpawnPlayerAction::applyInputMute)
      .Field("resetController", &SpawnPlayerAction::resetController,
             "only together with freezing or muting")
      .Field("freezePosition", &SpawnPlayerAction::freezePosition)
      .Field("freezeRotation", &SpawnPlayerAction::freezeRotation)
      .Field("muteAimInput", &SpawnPlayerAction::muteAimInput)
      .Field("muteEvasiveInput", &SpawnPlayerAction::muteEvasiveInput)
      .Field("muteVelocityInput", &SpawnPlayerAction::muteVelocityInput);
}
REGISTER_COMPONENT(SpawnPlayerAction, StateAction);

// The braces fill PostSpawnSettings by position, so this order must match its member order; two
// swapped bools would still compile.
PostSpawnSettings SpawnPlayerAction::Settings() const {
  return {resetController, applyFreezing, freezePosition,   freezeRotation,
          applyInputMute,  muteAimInput,  muteEvasiveInput, muteVelocityInput};
}

void SpawnPlayerAction::Execute() {
  ChangeState(State::InProgress);
  if (m_executedOnce) return;
  if (delay > 0)
    StartRoutine(DelayedSpawn());
  else
    Spawn();
  // Set as soon as the spawn is scheduled, not when it happens, so a second Execute during the
  // delay starts no other spawn.
  m_executedOnce = true;
}

engine::Routine SpawnPlayerAction::DelayedSpawn() {
  co_await engine::Seconds(delay);
  Spawn();
}

void SpawnPlayerAction::Spawn() {
  SpawnThroughLevelManager(spawnpointId, customSpawnPointName);
  StartRoutine(Settle(PlayerScript::CurrentPlayerVehicle()));
}

engine::Routine SpawnPlayerAction::Settle(engine::Ref<PlayerVehicle> vehicle) {
  // An empty reference counts as not settled, so the dereference after the wait has a vehicle to
  // work on.
  co_await engine::Until([vehicle] { return vehicle && SpawnHasSettled(*vehicle); });
  if (applyFreezing || applyInputMute) ApplySettings(*vehicle);
  ChangeState(State::Executed);
}

void SpawnPlayerAction::ApplySettings(PlayerVehicle& vehicle) {
  m_settingsApplied = true;
  Settings().Apply(vehicle);
}

void SpawnPlayerAction::FreezeVehicle(PlayerVehicle& vehicle) {
  vehicle.FreezePlayer(freezePosition, freezeRotation);
}

// Fills in the muting members alone and leaves the rest at their defaults, unlike ApplySettings,
// which passes on the whole authored set.
void SpawnPlayerAction::MuteVehicleController(PlayerVehicle& vehicle) {
  PostSpawnSettings mute;
  mute.applyInputMute = true;
  mute.muteAimInput = muteAimInput;
  mute.muteEvasiveInput = muteEvasiveInput;
  mute.muteVelocityInput = muteVelocityInput;
  mute.Apply(vehicle);
}

void SpawnPlayerAction::ResetController(PlayerVehicle& vehicle) {
  vehicle.ResetVehicleController();
}

void SpawnPlayerAction::OnDisable() {
  // Reports an object switched off before Settle got to the requested freezing or muting, for
  // example during the delay; with neither requested there is nothing to report.
  if ((applyFreezing || applyInputMute) && !m_settingsApplied)
    engine::log::Error("Spawnplayer on {}Did not have time time to apply settings",
                       object().name());
  // The runner waits for this flag, so the action has to be initialised again after a disable.
  isInitialized = false;
}

}  // namespace game
