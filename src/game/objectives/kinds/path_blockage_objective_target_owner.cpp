/*
 * Narrows the owning target to a path-blockage target on enabling and adds its own object to that
 * target's blockers.
 */
#include "game/objectives/kinds/path_blockage_objective_target_owner.h"

#include "game/objectives/kinds/path_blockage_objective_target.h"

namespace game {

void PathBlockageObjectiveTargetOwner::Describe(engine::Type<PathBlockageObjectiveTargetOwner>&) {}
REGISTER_COMPONENT(PathBlockageObjectiveTargetOwner, PlayerObjectiveTargetOwner);

void PathBlockageObjectiveTargetOwner::OnEnable() {
  PlayerObjectiveTarget* target = playerObjectiveTarget.TryGet();
  auto* blockage = dynamic_cast<PathBlockageObjectiveTarget*>(target);
  // Null when the owner is unset or of another kind; then nothing is registered.
  m_pathBlockageObjectiveTarget = blockage;
  if (blockage) blockage->AddBlockingObject(&object());
}

}  // namespace game
