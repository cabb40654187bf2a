#pragma once

// A target to keep pirates off a ship. It goes in progress as soon as an enemy is within the
// ship's warning zone, completes when the zone is clear again and fails when the ship is boarded.
// It rates the share of the enemies that came near which never docked; with none near it rates 1.

#include "engine/scene/ref.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

class CargoShip;
class EnemyNearWarning;

class DefendShipObjectiveTarget : public PlayerObjectiveTarget {
 public:
  engine::Ref<EnemyNearWarning> enemyNearWarning;
  engine::Ref<CargoShip> cargoship;
  int numberThatCameNear = 0;
  int numberThatDocked = 0;

  void Completed() override;
  void CalculateScoreRating();
  /// The share of the level's spawned enemies that never came near.
  void UpdateScoreRating();

  static void Describe(engine::Type<DefendShipObjectiveTarget>& type);

 protected:
  void Update() override;
  void CustomInitialization() override;
};

}  // namespace game
