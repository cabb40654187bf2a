/*
 * Keeps a convoy mission's ship lists and its average cargo level. Entering Setup gathers the
 * ships and takes the first reading; each update during Ingame then drops lost ships and works out
 * the average anew. `cargoShips` shrinks as ships are lost, but the size noted at set-up does not,
 * so losses pull the average down. The base class handlers are called first on enabling and
 * disabling.
 */
#include "game/level/missions/pirate_attack_mission.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void PirateAttackMission::Describe(engine::Type<PirateAttackMission>& type) {
  type.Field("cargoShips", &PirateAttackMission::cargoShips,
             "the convoy's ships in order, lead first; the convoy's own follow")
      .Field("existingCargoShips", &PirateAttackMission::existingCargoShips)
      .Field("convoyStartPosition", &PirateAttackMission::convoyStartPosition)
      .Field("convoyDestination", &PirateAttackMission::convoyDestination)
      .Field("cargoLevelCriticalThreshold", &PirateAttackMission::cargoLevelCriticalThreshold,
             "percent of cargo below which the HUD warns")
      .Field("cargoLevelCriticalAudioItemName",
             &PirateAttackMission::cargoLevelCriticalAudioItemName)
      .Field("scoreRatingSettings", &PirateAttackMission::scoreRatingSettings);
}
REGISTER_COMPONENT(PirateAttackMission, Mission);

void ScoreRatingSettings::Describe(engine::Type<ScoreRatingSettings>& type) {
  type.Field("includeCargoShipHealth", &ScoreRatingSettings::includeCargoShipHealth)
      .Field("includeCargoLift", &ScoreRatingSettings::includeCargoLift)
      .Field("includeBoarding", &ScoreRatingSettings::includeBoarding)
      .Field("inclueDestructibleObjects", &ScoreRatingSettings::inclueDestructibleObjects)
      .Field("includeBonusMission", &ScoreRatingSettings::includeBonusMission)
      .Field("includeAttackers", &ScoreRatingSettings::includeAttackers);
}
REGISTER_RECORD(ScoreRatingSettings);

void PirateAttackMission::OnEnable() {
  Mission::OnEnable();
  LevelManager::OnLevelStateChanged.Add(this, &PirateAttackMission::OnLevelStateChanged);
}

void PirateAttackMission::OnDisable() {
  Mission::OnDisable();
  LevelManager::OnLevelStateChanged.Remove(this, &PirateAttackMission::OnLevelStateChanged);
}

void PirateAttackMission::OnLevelStateChanged(LevelState newLevelState) {
  if (newLevelState == LevelState::Setup) FindCargoShips();
}

void PirateAttackMission::FindCargoShips() {
  _cargoShipsWithCargo.clear();
  if (engine::SceneObject* convoy = engine::World::Get().Find("Convoy")) {
    convoy->SetActive(true);
    for (CargoShip* ship : convoy->GetComponentsInChildren<CargoShip>()) {
      // Authored ships are usually the convoy's own; listing one twice would count it twice.
      const bool listed = std::any_of(cargoShips.begin(), cargoShips.end(),
                                      [ship](const auto& known) { return known.TryGet() == ship; });
      if (!listed) cargoShips.emplace_back(ship);
    }
  }
  // Starts as a full copy, from which the check below strikes out empty and boarded ships, so the
  // copy has to come first.
  _cargoShipsWithCargo = cargoShips;
  // Counted after both sources are merged: 2 authored ships and 3 more found under the convoy give
  // 5.
  convoySizeAtSetup_ = cargoShips.size();
  // A convoy without a single ship also counts as all empty and logs this error.
  if (CheckLevelIfAllCargoShipsAreEmpty())
    engine::log::Error("PirateattackMission : all cargo ships empty at start");
}

// Ships are only struck from `_cargoShipsWithCargo` here, never put back; FindCargoShips refills
// it. Four ships at 100, 80, 0 and a boarded one at 60 give 25 + 20 + 0 = 45, and the first two
// stay listed.
bool PirateAttackMission::CheckLevelIfAllCargoShipsAreEmpty() {
  currentCargoLevel = 0;
  // With no ships this is 0, but then the loop that divides by it never runs.
  const float shipCount = static_cast<float>(cargoShips.size());
  for (const engine::Ref<CargoShip>& entry : cargoShips) {
    const CargoShip* ship = entry.TryGet();
    if (!ship) continue;
    if (ship->cargoLevel == 0 || ship->boardedByPirates())
      std::erase_if(_cargoShipsWithCargo,
                    [ship](const auto& withCargo) { return withCargo.TryGet() == ship; });
    if (!ship->boardedByPirates()) currentCargoLevel += ship->cargoLevel / shipCount;
  }
  allCargoShipsEmpty = _cargoShipsWithCargo.empty();
  return allCargoShipsEmpty;
}

void PirateAttackMission::Update() {
  LevelManager* manager = LevelSystems::instance ? LevelSystems::LevelManager() : nullptr;
  if (!manager || manager->levelState != LevelState::Ingame) return;
  // Has to come before the sum below, which dereferences each entry without a null check.
  RemoveLostShips();
  // The cargo bar and its warning follow the convoy's cargo as it is lifted, boarded or sunk;
  // a lost ship still counts, as one that carries nothing.
  if (convoySizeAtSetup_ == 0) return;
  float total = 0;
  for (const engine::Ref<CargoShip>& ship : cargoShips)
    if (!ship->boardedByPirates()) total += ship->cargoLevel;
  // With 4 ships at set-up and 1 since sunk, survivors at 100, 100 and 40 give 240 / 4 = 60, not
  // 240 / 3 = 80. Taking the larger count also covers a list that has grown since set-up.
  currentCargoLevel = total / static_cast<float>(std::max(convoySizeAtSetup_, cargoShips.size()));
}

// The first pass drops references whose ship no longer exists, so that the second can call
// object() on those left. The order is kept but later indices move down: when the lead ship is
// lost, the next one becomes index 0.
void PirateAttackMission::RemoveLostShips() {
  std::erase_if(cargoShips, [](const engine::Ref<CargoShip>& ship) { return !ship; });
  std::erase_if(cargoShips,
                [](const engine::Ref<CargoShip>& ship) { return !ship->object().active(); });
}

}  // namespace game
