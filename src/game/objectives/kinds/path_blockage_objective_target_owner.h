#pragma once

// Put on a blocker in the shipping lane: when enabled it registers its object with the
// path-blockage target that owns it.

#include "engine/scene/ref.h"
#include "game/world/objects/player_objective_target_owner.h"

namespace game {

class PathBlockageObjectiveTarget;

class PathBlockageObjectiveTargetOwner : public PlayerObjectiveTargetOwner {
 public:
  engine::Ref<PathBlockageObjectiveTarget> m_pathBlockageObjectiveTarget;

  static void Describe(engine::Type<PathBlockageObjectiveTargetOwner>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
