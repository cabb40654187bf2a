/*
 * Leaves the filing to the base class's routine, which does the waiting.
 */
#include "game/world/objects/level_object.h"

namespace game {

REGISTER_COMPONENT(LevelObject, LevelObjectBaseClass);

void LevelObject::OnEnable() {
  if (parentToCategory) ParentToCategory();
}

}  // namespace game
