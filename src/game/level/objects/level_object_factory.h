#pragma once

// The level's pool manager, made by the level registry as its child "LevelObjectFactory".
// Everything the level creates while it runs comes from here: pooled where the template allows,
// and filed under the folder of its category in the level's object tree. Its pools are built
// during set-up from the needs that the level's components declare.

#include <vector>

#include "game/core/pools/ql_object_pool_manager_base_class.h"
#include "game/level/objects/spawn_object_data.h"

namespace game {

class LevelObjectFactory : public QLObjectPoolManagerBaseClass {
 public:
  /// Builds each entry's pool; a template that is not a level object is skipped with an error.
  void PreBuildPool(const std::vector<SpawnObjectData>& poolObjects);

  engine::SceneObject* CreatePooled(engine::SceneObject& prefab, glm::vec3 position,
                                    glm::quat rotation) override;
  /// At the template's own pose; filed once more after the three-argument form has filed it.
  engine::SceneObject* CreatePooled(engine::SceneObject& prefab);

  static void Describe(engine::Type<LevelObjectFactory>& type);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  void File(engine::SceneObject& instance, const engine::SceneObject& prefab);
};

}  // namespace game
