/*
 * Looks up the level's hierarchy on each enable and leaves the object where it is while the level
 * systems or the hierarchy are absent.
 */
#include "game/world/objects/basic_notification_object.h"

#include "game/level/objects/level_objects_hierarchy.h"
#include "game/level/registry/level_systems.h"

namespace game {

REGISTER_COMPONENT(BasicNotificationObject, engine::Component);

void BasicNotificationObject::OnEnable() {
  if (!LevelSystems::instance) return;
  if (LevelObjectsHierarchy* hierarchy = LevelSystems::LevelObjectsHierarchy())
    hierarchy->AddToLevelObjectToHierarchy(object(), LevelObjectCategory::Notifications);
}

}  // namespace game
