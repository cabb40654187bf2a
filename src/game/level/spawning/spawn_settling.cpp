/*
 * Carries a scripted player spawn from the choice of pad to the settings that follow it.
 * SpawnThroughLevelManager starts the spawn, SpawnHasSettled is polled until the helicopter has
 * come in, and Apply then works on the vehicle. The first two need the registry's level manager:
 * without one, no spawn starts and the test answers false.
 */
#include "game/level/spawning/spawn_settling.h"

#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void SpawnThroughLevelManager(ResourceKeys::SpawnpointID spawnpointId,
                              const std::string& customSpawnPointName) {
  LevelManager* manager = LevelSystems::LevelManager();
  if (!manager) return;
  // The id wins: a name given along with it is ignored.
  if (spawnpointId != ResourceKeys::SpawnpointID::NotSet)
    manager->SpawnPlayer(spawnpointId);
  else if (customSpawnPointName.empty())
    manager->SpawnPlayer();
  else
    manager->SpawnPlayer(customSpawnPointName);
}

bool SpawnHasSettled(const PlayerVehicle& vehicle) {
  using enum VehicleState;
  if (vehicle.vehicleState == Preloaded || vehicle.vehicleState == Idle ||
      vehicle.vehicleState == Spawning)
    return false;
  const LevelManager* manager = LevelSystems::LevelManager();
  if (!manager) return false;
  const auto spawnState = manager->playerSpawnState;
  const auto now = vehicle.inGameStateSubState;
  // With a spawn state of TakeOff, a vehicle already UnderPlayerControl has moved past the
  // substate it came in with, so a plain comparison would keep the caller waiting.
  const bool tookOff = spawnState == VechicleStateInGameSubstates::TakeOff &&
                       now == VechicleStateInGameSubstates::UnderPlayerControl;
  if (now != spawnState && !tookOff) return false;
  const QLVehicleController* controller = vehicle.currentVehicleController.TryGet();
  return controller && controller->initialized;
}

void PostSpawnSettings::Apply(PlayerVehicle& vehicle) const {
  if (resetController) vehicle.ResetVehicleController();
  if (applyFreezing) vehicle.FreezePlayer(freezePosition, freezeRotation);
  if (!applyInputMute) return;
  // Fetched after the reset, so the mute goes to whichever controller is current by then.
  QLVehicleController* controller = vehicle.currentVehicleController.TryGet();
  // The cast gives null for a missing controller as well as for one of another type; both fall
  // through to the search among the children.
  if (auto* flight = dynamic_cast<PlayerForwardFollowScript*>(controller))
    flight->MuteInput(muteAimInput, muteEvasiveInput, muteVelocityInput);
  else if (PlayerForwardFollowScript* found =
               vehicle.GetComponentInChildren<PlayerForwardFollowScript>(true))
    found->MuteInput(muteAimInput, muteEvasiveInput, muteVelocityInput);
}

}  // namespace game
