#pragma once

// A cargo ship as the target of pirate lifters: its slots are the ship's loading slots (taken
// from the ship each time the target is enabled), and the lifters win once the ship has no cargo
// left when the last of them has flown off.

#include "game/enemies/targets/ai_objective_target.h"

namespace game {

class CargoShip;

class CargoLiftObjectiveTarget : public AIObjectiveTarget {
 public:
  engine::Ref<game::CargoShip> cargoShip;  ///< The ship on the same object when not given.

  /// Also once its ship has no cargo left, has been boarded or has sunk.
  bool IsObsolete() const override;

  static void Describe(engine::Type<CargoLiftObjectiveTarget>& type);

 protected:
  void OnEnable() override;
  engine::Routine UpdateInProgressCustomCompletion() override;
};

}  // namespace game
