#pragma once

// The cargo ship's radar: it sweeps the rest of the ship's route and hands the objective targets
// in the way to the player objective it serves.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjective;

class WaypointAIPathScanner : public engine::Component {
 public:
  engine::Ref<PlayerObjective> playerObjective;  ///< Receives the targets found.
};

}  // namespace game
