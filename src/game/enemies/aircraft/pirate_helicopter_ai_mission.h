#pragma once

// Sends scripted pirate helicopters after the convoy's cargo: one at a time from the airborne
// spawn points, each to a random ship that still has cargo, until its count is used up. A
// helicopter back home goes out again while any ship has cargo, and back to its pool otherwise.
// Once every helicopter has been sent and none is left flying, it moves the mission's state
// machine on.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/enemies/waves/wave_intro_camera.h"

namespace game {

class CargoShip;
class FixPositionedFollowCameraRig;
class GameObjectStateMachine;
class PirateHelicopter;
class PirateHelicopterAI;

class PirateHelicopterAIMission : public engine::Component {
 public:
  engine::Ref<GameObjectStateMachine> missionStateFSM;  ///< Moved on when the attack is over.
  bool procedurallyGenerated = false;  ///< Numbers from the level and the difficulty.
  int localDifficulty = 1;
  int spawnCounter = 10;  ///< Helicopters still to send.
  int spawnCount = 0;     ///< Helicopters sent.
  int maxNumberSimultaneousHelicopters = 5;
  float airbourneSpawnInterval = 5;  ///< Game seconds.
  std::vector<engine::Ref<CargoShip>> cargoShips;
  std::vector<engine::Ref<engine::SceneObject>> enemyAirborneSpawnPoints;
  engine::Ref<engine::SceneObject> pirateHelicopterPrefab;  ///< Template.
  bool allEnemiesHasBeenKilled = false;
  engine::Ref<FixPositionedFollowCameraRig> introCam;
  bool introCamOnFirstSpawn = false;

  void SpawnPirateHelicopter();
  /// Sends it to a random ship with cargo; false when there is none.
  bool AssignHelicopterMission(PirateHelicopterAI* pirateHelicopterAI);
  void ConfigureFromLevel(int levelIndex);
  const std::vector<engine::Ref<engine::SceneObject>>& activeHelicopters() const {
    return _activePirateHelicopters;
  }

  static void Describe(engine::Type<PirateHelicopterAIMission>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Ref<CargoShip>>& ShipsWithCargo();
  void OnEnemyBeingDestroyed(engine::SceneObject* sender);
  void OnHelicopterMissionCompleted(PirateHelicopterAI* sender);
  void LetGo(engine::SceneObject& helicopter);
  engine::Routine SpawnIntervalTimer();

  std::vector<engine::Ref<CargoShip>> _ownShipsWithCargo;  ///< Without a convoy mission.
  std::vector<engine::Ref<CargoShip>>* _cargoShipsWithCargo = nullptr;  ///< The mission's list.
  engine::Ref<PirateHelicopter> _lastSpawnedPirateHelicopter;
  std::vector<engine::Ref<engine::SceneObject>> _activePirateHelicopters;
  bool _readyToSpawn = true;
  WaveIntroCamera _introCamera;
};

}  // namespace game
