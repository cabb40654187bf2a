#pragma once

// The small hover wobble of a flying object: position and rotation offsets applied every frame.
//
// Only what the player's flight controller writes is declared here so far.

#include "engine/scene/component.h"

namespace game {

class SubtleFlyingMovement : public engine::Component {
 public:
  /// Strength of the wobble, 0..1.
  float movementMultiplier = 0;
};

}  // namespace game
