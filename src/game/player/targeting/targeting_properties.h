#pragma once

// Carried by every object the player can lock on to (enemies, destructible objects, icebergs):
// whether it may be locked now, whether weapons fire at it, how they aim and where its
// bull's-eye lies.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

enum class AimSolutionMode {
  ShootStraightAhead = 0,
  UseRayCoordinates = 1,
  LookAtGameObject = 2,
  PredictiveLookAtGameObject = 3,
};
ENUM_NAMES(AimSolutionMode, ShootStraightAhead, UseRayCoordinates, LookAtGameObject,
           PredictiveLookAtGameObject);

class TargetingProperties : public engine::Component {
 public:
  using AimSolutionMode = game::AimSolutionMode;

  /// Enemies switch this with their own targeting state.
  bool targetIsActive = true;
  /// The fire controllers only fire at destructible targets.
  bool targetIsDestructible = true;
  AimSolutionMode aimSolutionMode = AimSolutionMode::ShootStraightAhead;
  glm::vec3 BullsEyeOffset{0};

  static void Describe(engine::Type<TargetingProperties>& type);
};

}  // namespace game
