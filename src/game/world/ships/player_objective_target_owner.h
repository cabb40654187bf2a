#pragma once

// Marks a level object as the physical stand-in of a player objective target; the ship's radar
// finds targets through it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjectiveTarget;

class PlayerObjectiveTargetOwner : public engine::Component {
 public:
  engine::Ref<PlayerObjectiveTarget> playerObjectiveTarget;
};

}  // namespace game
