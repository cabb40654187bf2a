#pragma once

// Marks a level object as the body of a player objective target: an obstacle or blocker that
// the ship's radar meets on the route is reported through the target named here.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjectiveTarget;

class PlayerObjectiveTargetOwner : public engine::Component {
 public:
  engine::Ref<PlayerObjectiveTarget> playerObjectiveTarget;

  static void Describe(engine::Type<PlayerObjectiveTargetOwner>& type);
};

}  // namespace game
