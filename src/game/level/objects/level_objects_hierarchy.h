#pragma once

// The level's object tree: the component on "LevelObjects" that owns its folders. Everything the
// level creates while it runs is filed under the folder of its category (enemies, effects,
// projectiles, cut-scene props, notifications), and whatever has no folder goes to "Undefined",
// so the level scene stays tidy and pooled objects always come back to the same place.
//
// It is ready as soon as it is created, which the level registry waits for.

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "game/core/systems/subsystem_behaviour.h"
#include "game/level/objects/pool_requirements_collector.h"
#include "game/level/objects/spawn_object_data.h"
#include "game/world/objects/level_object_category.h"

namespace game {

class LevelObjectsHierarchy : public SubsystemBehaviour {
 public:
  /// Created under "LevelObjects" when missing, in this order.
  static constexpr std::array<std::string_view, 8> requiredFolders = {
      "Cameras", "Friendly",    "Enemies",   "Cargo",
      "VFX",     "Projectiles", "Cutscenes", "Notifications"};

  // Authored folders win over the children of the same name.
  engine::Ref<engine::SceneObject> enemies;
  engine::Ref<engine::SceneObject> vfx;
  engine::Ref<engine::SceneObject> projectiles;
  engine::Ref<engine::SceneObject> staticEnvironment;  ///< Always the child "StaticEnvironment".
  engine::Ref<engine::SceneObject> undefined;
  engine::Ref<engine::SceneObject> cutscenes;
  engine::Ref<engine::SceneObject> notifications;

  std::map<LevelObjectCategory, engine::Ref<engine::SceneObject>> hierarchyByType;

  /// The hierarchy of the loaded level.
  static inline engine::Ref<LevelObjectsHierarchy> instance;

  /// The folder of the category, or "Undefined" for one without a folder.
  engine::SceneObject* GetHierarchyForLevelObject(LevelObjectCategory category) const;
  /// Files any object under its category's folder, keeping its world pose.
  void AddToLevelObjectToHierarchy(engine::SceneObject& gameObject,
                                   LevelObjectCategory levelObjectCategory);

  /// The wanted pool entries of the components at or below "LevelObjects", recomputed each call.
  std::vector<SpawnObjectData> ExtractLevelObjectPoolRequirements();
  std::vector<SpawnObjectData> ExtractUIElementObjectPoolRequirements();

  static void Describe(engine::Type<LevelObjectsHierarchy>& type);

 protected:
  void OnCreate() override;

 private:
  engine::SceneObject& FolderNamed(std::string_view name);
  void RegisterCategory(LevelObjectCategory category, std::string_view folderName,
                        engine::Ref<engine::SceneObject>& field);

  PoolRequirementsCollector requirements_;
};

}  // namespace game
