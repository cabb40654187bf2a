#pragma once

// The mission of convoy levels. At set-up it gathers the ships of the object "Convoy" after any
// authored ones (lead first), keeps its ship list free of sunk or deactivated ships during play,
// and keeps the convoy's average cargo level up to date for the cargo bar and its warning.
// Objectives, waves and landing checkers index `cargoShips`.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/level/missions/mission.h"

namespace game {

class CargoShip;
enum class LevelState;

/// Which results a convoy level's rating would include; authored, not read by the game.
struct ScoreRatingSettings {
  bool includeCargoShipHealth = false;
  bool includeCargoLift = false;
  bool includeBoarding = false;
  bool inclueDestructibleObjects = false;
  bool includeBonusMission = false;
  bool includeAttackers = false;

  static void Describe(engine::Type<ScoreRatingSettings>& type);
};

class PirateAttackMission : public Mission {
 public:
  ScoreRatingSettings scoreRatingSettings;
  std::vector<engine::Ref<CargoShip>> cargoShips;  ///< Authored ones first, then the convoy's.
  std::vector<engine::Ref<CargoShip>> existingCargoShips;
  engine::Ref<engine::SceneObject> convoyStartPosition;
  engine::Ref<engine::SceneObject> convoyDestination;
  float cargoLevelCriticalThreshold = 0;  ///< Percent below which the HUD warns.
  std::string cargoLevelCriticalAudioItemName;
  float currentCargoLevel = 100;  ///< The convoy's average cargo, in percent.
  std::vector<engine::Ref<CargoShip>> _cargoShipsWithCargo;  ///< Not boarded, not empty.
  bool allCargoShipsEmpty = false;
  bool allEnemiesHasBeenKilled = false;

  void FindCargoShips();
  bool CheckLevelIfAllCargoShipsAreEmpty();

  static void Describe(engine::Type<PirateAttackMission>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnLevelStateChanged(LevelState newLevelState);
  void RemoveLostShips();

  std::size_t convoySizeAtSetup_ = 0;  // a lost ship still counts as a ship without cargo
};

}  // namespace game
