/*
 * On enabling, moves its object under its category's folder in a single call, with no routine, if
 * the level object beside it asks for that.
 */
#include "game/world/objects/parent_to_level_object_hierarchy.h"

#include "game/level/objects/level_objects_hierarchy.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

REGISTER_COMPONENT(ParentToLevelObjectHierarchy, engine::Component);

void ParentToLevelObjectHierarchy::OnEnable() {
  const LevelObjectBaseClass* levelObject = GetComponent<LevelObjectBaseClass>();
  if (!levelObject || !levelObject->parentToCategory) return;
  // Outside a level there is no tree to file into.
  LevelObjectsHierarchy* hierarchy = LevelObjectsHierarchy::instance.TryGet();
  if (!hierarchy) return;
  engine::SceneObject& self = object();
  // The pose and scale are read before SetParent and written back after it, which undoes any
  // change the new parent makes to them. The scale is the local one, so a scaled folder would
  // still alter the size in the world.
  const glm::vec3 position = self.position();
  const glm::vec3 scale = self.localScale();
  const glm::quat rotation = self.rotation();
  self.SetParent(hierarchy->GetHierarchyForLevelObject(levelObject->category));
  self.SetPositionAndRotation(position, rotation);
  self.SetLocalScale(scale);
}

}  // namespace game
