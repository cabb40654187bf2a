#pragma once

// The wave that spawns. Before the level starts it turns its ticket budget into a sequence of
// formations of random size, loaded by name from the templates under "Enemies/", and declares
// them to the level's pool; once play starts, its first spawn sets the sequence going, one
// formation per spawn interval, each at a spawn point of its kind (sea or air). Its budget,
// maximum and interval can come from a table by the level's place in its series of ten and the
// wave's difficulty.

#include <string>
#include <vector>

#include "engine/scene/enum.h"
#include "game/enemies/waves/ai_attack_wave_base_class.h"
#include "game/enemies/waves/wave_spawn_attributes.h"
#include "game/enemies/waves/wave_spawn_sequence_element.h"

namespace game {

enum class MixedAttackType {
  AttackPlayer = 0,
  Boarding = 1,
  CargoLift = 2,
  Mixed = 3,
  UsePrefab = 4,
  BlockShippingLane = 5,
};
ENUM_NAMES(MixedAttackType, AttackPlayer, Boarding, CargoLift, Mixed, UsePrefab, BlockShippingLane);

class AIAttackWaveMixed : public AIAttackWaveBaseClass {
 public:
  using AttackType = MixedAttackType;

  AttackType attackType = AttackType::AttackPlayer;
  std::vector<WaveSpawnSequenceElement> waveSpawnSequence;
  WaveSpawnAttributes WaveSpawnElementAttributes;

  void ConfigureWaveAttributes() override;
  void InitializeWave() override;
  void Spawn() override;
  bool CheckIfAnyObjectiveTargetsRemain() override;

  void ConfigureSpawnAttributes(int levelIndex);
  void GenerateSpawnSequence(int spawnTickets);
  void GenerateLevelObjectRequiremnts();
  void InitializeObjectives();
  /// Every convoy ship's boarding and lift targets, from the level's convoy mission.
  void CollectConvoyTargets();
  engine::SceneObject* GetRandomSpawnpoint(const Formation& formation);
  int GenerateRandomSpawnpointIndex(const Formation& formation);
  int GetRandomFormationSize(int minSize, int maxSize);
  std::string GetFormationPrefabName(int formationSize);
  bool sequenceRunning() const { return _sequenceIndex >= 0; }

  static void Describe(engine::Type<AIAttackWaveMixed>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const PointList* SpawnPointsFor(const Formation& formation) const;
  /// Starts the sequence spawner unless it runs already.
  void StartSequenceSpawner();
  engine::Routine SequenceSpawner();
  void SpawnElementInSequence(const WaveSpawnSequenceElement& element);

  bool _readyToSpawnSequence = false;
  int m_previouslyGeneratedSpawnPointIndex = -1;
  int _sequenceIndex = -1;  // the next element to spawn; -1 before the sequence starts
  engine::RoutineHandle m_sequenceSpawner;
};

}  // namespace game
