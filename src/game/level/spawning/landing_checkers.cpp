/*
 * Polls a landing pad's flags each frame and calls the inherited SendTimedMessage while the
 * watched flag is set. One component watches playerHasLanded, the other landingInProgress. The
 * second can also look up its pad itself, going from the convoy mission above it to a ship and on
 * to that ship's child object.
 */
#include "game/level/spawning/landing_checkers.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/spawning/player_spawn_point.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void CheckIfPlayerHasLandedOnSpawnpoint::Describe(
    engine::Type<CheckIfPlayerHasLandedOnSpawnpoint>& type) {
  type.Field("spawnPointToCheck", &CheckIfPlayerHasLandedOnSpawnpoint::spawnPointToCheck);
}
REGISTER_COMPONENT(CheckIfPlayerHasLandedOnSpawnpoint, SendMessageTimer);

void CheckIfPlayerHasLandedOnSpawnpoint::Update() {
  if (spawnPointToCheck && spawnPointToCheck->playerHasLanded) SendTimedMessage();
}

void CheckIfPlayerHasStartedLandingOnSpawnpoint::Describe(
    engine::Type<CheckIfPlayerHasStartedLandingOnSpawnpoint>& type) {
  type.Field("spawnPointIsOnCargoShip",
             &CheckIfPlayerHasStartedLandingOnSpawnpoint::spawnPointIsOnCargoShip,
             "the pad is the one on a convoy ship")
      .Field("cargoShipNumber", &CheckIfPlayerHasStartedLandingOnSpawnpoint::cargoShipNumber,
             "that ship's index in the convoy mission")
      .Field("spawnPointToCheck", &CheckIfPlayerHasStartedLandingOnSpawnpoint::spawnPointToCheck);
}
REGISTER_COMPONENT(CheckIfPlayerHasStartedLandingOnSpawnpoint, SendMessageTimer);

void CheckIfPlayerHasStartedLandingOnSpawnpoint::Update() {
  // The lookup repeats each frame until a pad is found, so a ship that joins the mission's list
  // later is still picked up; a pad that is already set is not replaced.
  if (!spawnPointToCheck && !bindingInProgress && spawnPointIsOnCargoShip)
    BindSpawnPointOnCargoShip();
  if (spawnPointToCheck && spawnPointToCheck->landingInProgress) SendTimedMessage();
}

void CheckIfPlayerHasStartedLandingOnSpawnpoint::BindSpawnPointOnCargoShip() {
  bindingInProgress = true;
  const PirateAttackMission* mission = GetComponentInParent<PirateAttackMission>();
  // The sign is tested before the cast, since -1 cast to std::size_t becomes a huge index. With 3
  // ships, indices 0 to 2 pass and 3 is refused.
  if (mission && cargoShipNumber >= 0 &&
      static_cast<std::size_t>(cargoShipNumber) < mission->cargoShips.size()) {
    if (const CargoShip* ship = mission->cargoShips[cargoShipNumber].TryGet())
      for (engine::SceneObject* child : ship->object().children())
        if (child->name() == "PlayerSpawnPoint") {
          spawnPointToCheck = child->GetComponent<PlayerSpawnPoint>();
          break;
        }
  }
  bindingInProgress = false;
}

}  // namespace game
