#pragma once

// The indicator of a ship to keep free of boarders: it carries the time left before the ship is
// boarded, for the counter among its children.

#include "game/ui/indicators/kinds/player_objective_target_gameplay_event_indicator.h"

namespace game {

class StopBoardingObjectiveTarget;

class StopBoardingObjectiveGamePlayEventIndicator
    : public PlayerObjectiveTargetGameplayEventIndicator {
 public:
  float currentTime = 0;  ///< Seconds until the ship is boarded.

  void Initialize() override;
  /// The objective target whose time is carried, once known.
  const StopBoardingObjectiveTarget* target() const { return stopBoarding_.TryGet(); }

  static void Describe(engine::Type<StopBoardingObjectiveGamePlayEventIndicator>& type);

 protected:
  void Update() override;

 private:
  engine::Ref<StopBoardingObjectiveTarget> stopBoarding_;
};

}  // namespace game
