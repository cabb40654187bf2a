#pragma once

// The objective of keeping a ship's route clear: the ship's radar hands it the targets in the
// way, and it grows more urgent as the one the player works on comes close to the ship. A
// target nearer than `highPriorityThreshold` makes it the most urgent objective, and critical;
// one farther than `lowPriorityThreshold` lets it drop back.

#include "game/objectives/objectives/player_objective.h"

namespace game {

class KeepCargoShipPathClearObjective : public PlayerObjective {
 public:
  bool enableShipRadarOnInitialization = false;
  float highPriorityThreshold = 1500;  ///< World units.
  float lowPriorityThreshold = 3000;   ///< World units.
  float m_highThresholdSq = 0;
  float m_lowThresholdSq = 0;
  int highPriority = 0;
  int lowPriority = 10;

  bool IsCritical() const override { return m_currentPriority == highPriority; }

  static void Describe(engine::Type<KeepCargoShipPathClearObjective>& type);

 protected:
  void Update() override;
  void InitializeCargoShipObjective() override;
  void CustomInitialization() override {}
};

}  // namespace game
