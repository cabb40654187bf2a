#include "game/level/scripts/enable_targetting_and_destruction_of_enemies.h"

#include "engine/scene/field_codec.h"
#include "game/enemies/base/enemy_base_class.h"

namespace game {

void EnableTargettingAndDestructionOfEnemies::Describe(
    engine::Type<EnableTargettingAndDestructionOfEnemies>& type) {
  type.Field("targetList", &EnableTargettingAndDestructionOfEnemies::targetList,
             "each one and every enemy below it");
}
REGISTER_COMPONENT(EnableTargettingAndDestructionOfEnemies, engine::Component);

void EnableTargettingAndDestructionOfEnemies::OnEnable() {
  for (const engine::Ref<engine::SceneObject>& entry : targetList) {
    engine::SceneObject* target = entry.TryGet();
    if (!target) continue;
    // The object's own enemy is reached twice, once alone and once with its hierarchy; the
    // switch is the same both times.
    if (EnemyBaseClass* own = target->GetComponent<EnemyBaseClass>())
      own->EnableTargetingAndDestruction();
    for (EnemyBaseClass* enemy : target->GetComponentsInChildren<EnemyBaseClass>())
      enemy->EnableTargetingAndDestruction();
  }
}

}  // namespace game
