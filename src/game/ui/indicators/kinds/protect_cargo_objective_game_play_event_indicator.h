#pragma once

// The indicator of a ship whose cargo is to be kept from the lifting helicopters: it carries the
// share of cargo still on board and, when asked, writes it as a percentage on its label.

#include "game/ui/indicators/kinds/player_objective_target_gameplay_event_indicator.h"

namespace game {

class ProtectCargoObjectiveTarget;

class ProtectCargoObjectiveGamePlayEventIndicator
    : public PlayerObjectiveTargetGameplayEventIndicator {
 public:
  bool writeCargoLevelToLabel = false;
  float cargoLevel = 1;  ///< 0..1 of the cargo still on board, copied from the target.

  void Initialize() override;

  static void Describe(engine::Type<ProtectCargoObjectiveGamePlayEventIndicator>& type);

 protected:
  void Update() override;

 private:
  engine::Ref<ProtectCargoObjectiveTarget> protectCargo_;
  float previousCargoLevel_ = -1;
};

}  // namespace game
