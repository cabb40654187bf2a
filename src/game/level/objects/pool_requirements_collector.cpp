/*
 * Both queries work alike: empty their own list, walk the tree for components with the matching
 * interface, and append the entries worth building. They return a reference to that member list,
 * so a caller that keeps the result past the next call of the same query must copy it.
 */
#include "game/level/objects/pool_requirements_collector.h"

namespace game {
namespace {

// Keeps the order and drops entries whose count is 0 or less or whose template is gone.
void AppendWanted(const std::vector<SpawnObjectData>& entries, std::vector<SpawnObjectData>& out) {
  for (const SpawnObjectData& entry : entries)
    if (entry.wanted()) out.push_back(entry);
}

}  // namespace

const std::vector<SpawnObjectData>& PoolRequirementsCollector::LevelObjects(
    const engine::SceneObject& root) {
  levelObjects_.clear();
  for (ILevelObjectPoolRequirements* source :
       root.GetComponentsInChildren<ILevelObjectPoolRequirements>(true))
    AppendWanted(source->LevelObjectPoolRequirements(), levelObjects_);
  return levelObjects_;
}

const std::vector<SpawnObjectData>& PoolRequirementsCollector::UIElements(
    const engine::SceneObject& root) {
  uiElements_.clear();
  for (IGUIElementObjectPoolRequirements* source :
       root.GetComponentsInChildren<IGUIElementObjectPoolRequirements>(true))
    AppendWanted(source->UIElementObjectPoolRequirements(), uiElements_);
  return uiElements_;
}

}  // namespace game
