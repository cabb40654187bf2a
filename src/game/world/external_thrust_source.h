#pragma once

// A level object that pushes the player's helicopter forward while the helicopter is within its
// range, registering itself with the helicopter's flight controller.
//
// Only what the flight controller reads is declared here so far.

#include "engine/scene/component.h"

namespace game {

class ExternalThrustSource : public engine::Component {
 public:
  /// The current forward thrust this source adds.
  float force = 0;
};

}  // namespace game
