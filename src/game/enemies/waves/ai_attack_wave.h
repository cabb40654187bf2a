#pragma once

// The procedural attack wave: it collects its targets (the player, the convoy's ships, or a list
// of its own) and, when its settings are to be replaced, picks one formation template by attack
// kind and by the level's place in the campaign, or draws a kind at random. It keeps the base's
// spawning, so it sends no units out by itself; it is the pacing and target list that other
// spawners and level scripts use.

#include <string>

#include "engine/scene/enum.h"
#include "game/enemies/waves/ai_attack_wave_base_class.h"

namespace game {

enum class ProceduralAttackType {
  AttackPlayer = 0,
  Boarding = 1,
  CargoLift = 2,
  RandomAttack = 3,
  BlockShippingLane = 4,
};
ENUM_NAMES(ProceduralAttackType, AttackPlayer, Boarding, CargoLift, RandomAttack,
           BlockShippingLane);

class AIAttackWave : public AIAttackWaveBaseClass {
 public:
  using AttackType = ProceduralAttackType;

  AttackType attackType = AttackType::AttackPlayer;

  void InitializeWave() override;
  void ConfigureWaveAttributes() override;
  void InitializeObjectives();
  void ConfigureAttackAttributes(int levelIndex);
  /// Draws one of cargo lift, boarding and attacking the player; returns the template's path.
  std::string GenerateRandomAttack(int formationSize);
  static int GetProceduralFormationSize(int levelIndex);

  static void Describe(engine::Type<AIAttackWave>& type);

 private:
  void LoadFormation(const std::string& path);
};

}  // namespace game
