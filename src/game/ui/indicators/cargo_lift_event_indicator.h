#pragma once

// The indicator of a pirate helicopter lifting cargo: it follows nothing of its own and only
// carries what every gameplay event indicator has.

#include "game/ui/indicators/game_play_event_indicator.h"

namespace game {

class CargoLiftEventIndicator : public GamePlayEventIndicator {
 public:
  static void Describe(engine::Type<CargoLiftEventIndicator>& type);
};

}  // namespace game
