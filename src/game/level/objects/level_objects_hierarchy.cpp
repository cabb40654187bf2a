/*
 * Builds the level's folder tree once, at creation, and afterwards answers from a map. OnCreate
 * makes the missing children, fills the category fields and the map through RegisterCategory, and
 * only then reports ready. Filing an object looks its category up in that map and falls back to
 * the "Undefined" folder. The pool queries don't use the map: they hand the whole subtree to the
 * collector and return copies of its lists.
 */
#include "game/level/objects/level_objects_hierarchy.h"

#include <string>

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"

namespace game {

void LevelObjectsHierarchy::Describe(engine::Type<LevelObjectsHierarchy>& type) {
  type.Field("enemies", &LevelObjectsHierarchy::enemies, "folder of enemies")
      .Field("vfx", &LevelObjectsHierarchy::vfx, "folder of effects")
      .Field("projectiles", &LevelObjectsHierarchy::projectiles, "folder of projectiles")
      .Field("staticEnvironment", &LevelObjectsHierarchy::staticEnvironment,
             "found at creation; not a category folder")
      .Field("undefined", &LevelObjectsHierarchy::undefined,
             "folder of everything without a folder of its own")
      .Field("cutscenes", &LevelObjectsHierarchy::cutscenes, "folder of cut-scene objects")
      .Field("notifications", &LevelObjectsHierarchy::notifications, "folder of notifications");
}
REGISTER_COMPONENT(LevelObjectsHierarchy, SubsystemBehaviour);

void LevelObjectsHierarchy::OnCreate() {
  instance = this;
  // Runs before the categories are registered, so that missing folders appear in the order of the
  // list. A child "Enemies" is therefore made even when the enemies field already points to
  // another folder.
  for (std::string_view name : requiredFolders) FolderNamed(name);
  RegisterCategory(LevelObjectCategory::Undefined, "Undefined", undefined);
  RegisterCategory(LevelObjectCategory::Enemy, "Enemies", enemies);
  RegisterCategory(LevelObjectCategory::VFX, "VFX", vfx);
  RegisterCategory(LevelObjectCategory::Projectile, "Projectiles", projectiles);
  RegisterCategory(LevelObjectCategory::Cutscene, "Cutscenes", cutscenes);
  RegisterCategory(LevelObjectCategory::Notifications, "Notifications", notifications);
  // Assigned without a look at the old value, unlike the category folders, whose set fields are
  // kept. It gets no entry in the map, so no category leads here.
  staticEnvironment = &FolderNamed("StaticEnvironment");
  SetIsReady(true);
}

// Compares direct children only and takes the first with exactly this name; a folder nested deeper
// is not found, and a new one is made beside its ancestors.
engine::SceneObject& LevelObjectsHierarchy::FolderNamed(std::string_view name) {
  for (engine::SceneObject* child : object().children())
    if (child->name() == name) return *child;
  return engine::World::Get().CreateObject(std::string(name), &object());
}

void LevelObjectsHierarchy::RegisterCategory(LevelObjectCategory category,
                                             std::string_view folderName,
                                             engine::Ref<engine::SceneObject>& field) {
  // The field is passed by reference, so a folder found or created here is also stored in the
  // component's own member.
  if (!field) field = &FolderNamed(folderName);
  hierarchyByType[category] = field;
}

engine::SceneObject* LevelObjectsHierarchy::GetHierarchyForLevelObject(
    LevelObjectCategory category) const {
  auto found = hierarchyByType.find(category);
  // Tests the reference as well as the entry: a category whose folder has since been destroyed
  // also falls back to "Undefined".
  if (found != hierarchyByType.end() && found->second) return found->second.TryGet();
  return undefined.TryGet();
}

void LevelObjectsHierarchy::AddToLevelObjectToHierarchy(engine::SceneObject& gameObject,
                                                        LevelObjectCategory levelObjectCategory) {
  gameObject.SetParent(GetHierarchyForLevelObject(levelObjectCategory), true);
}

std::vector<SpawnObjectData> LevelObjectsHierarchy::ExtractLevelObjectPoolRequirements() {
  return requirements_.LevelObjects(object());
}

std::vector<SpawnObjectData> LevelObjectsHierarchy::ExtractUIElementObjectPoolRequirements() {
  return requirements_.UIElements(object());
}

}  // namespace game
