#pragma once

// A target to keep pirate helicopters from lifting a ship's cargo. It runs while they work on
// the ship, rates the share of cargo still on board, fails when they have lifted it all and
// completes when they give up. It is critical below `criticalCargoLevel`.

#include "engine/scene/ref.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

class AIObjectiveTarget;
class CargoLiftObjectiveTarget;

class ProtectCargoObjectiveTarget : public PlayerObjectiveTarget {
 public:
  engine::Ref<CargoLiftObjectiveTarget> aiCargoLiftObjectiveTarget;
  float cargoLevel = 0;          ///< The ship's cargo, as a fraction once the watch runs.
  float criticalCargoLevel = 0;  ///< Fraction below which the target is critical.

  bool IsCritical() const override { return cargoLevel < criticalCargoLevel; }

  static void Describe(engine::Type<ProtectCargoObjectiveTarget>& type);

 protected:
  void CustomInitialization() override;
  engine::Routine UpdateInProgressCustomCompletion() override;

 private:
  void AIObjectiveInProgress(AIObjectiveTarget* sender);
  void OnAIObjectiveComplete(AIObjectiveTarget* sender);
  void OnAIObjectiveAborted(AIObjectiveTarget* sender);
  bool IsMine(const AIObjectiveTarget* sender) const;
};

}  // namespace game
