/*
 * Compares the object's world height with destructionThreshold on each Update and removes it once
 * below, through its level object component if there is one, else directly.
 */
#include "game/enemies/base/destroy_enemy_if_below_surface_hack.h"

#include "engine/scene/field_codec.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

void DestroyEnemyIfBelowSurfaceHack::Describe(engine::Type<DestroyEnemyIfBelowSurfaceHack>& type) {
  type.Field("destructionThreshold", &DestroyEnemyIfBelowSurfaceHack::destructionThreshold,
             "world height");
}
REGISTER_COMPONENT(DestroyEnemyIfBelowSurfaceHack, engine::Component);

void DestroyEnemyIfBelowSurfaceHack::OnCreate() {
  _levelObject = GetComponent<LevelObjectBaseClass>();
}

void DestroyEnemyIfBelowSurfaceHack::Update() {
  // At the default of -25, a height of exactly -25 stays. An object already being destroyed is not
  // removed twice.
  if (object().position().y >= destructionThreshold || object().destroying()) return;
  if (LevelObjectBaseClass* levelObject = _levelObject.TryGet()) {
    levelObject->DestroyThisLevelObject();
  } else {
    object().Destroy();
  }
}

}  // namespace game
