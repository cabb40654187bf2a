#pragma once

// Gathers the pooled needs that the components of a tree declare, so that the level can build
// its pools before play. Inactive objects count: a state or a wave that is switched on later
// still needs its pool ready. Duplicates stay; the pool adds them up.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/level/objects/i_level_object_pool_requirements.h"
#include "game/level/objects/spawn_object_data.h"
#include "game/ui/gui/i_gui_element_object_pool_requirements.h"

namespace game {

class PoolRequirementsCollector {
 public:
  /// Every wanted entry of every ILevelObjectPoolRequirements at or below `root`, in order.
  const std::vector<SpawnObjectData>& LevelObjects(const engine::SceneObject& root);
  /// The same for IGUIElementObjectPoolRequirements.
  const std::vector<SpawnObjectData>& UIElements(const engine::SceneObject& root);

 private:
  // Scratch lists, reused from call to call.
  std::vector<SpawnObjectData> levelObjects_;
  std::vector<SpawnObjectData> uiElements_;
};

}  // namespace game
