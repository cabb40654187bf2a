/*
 * Registers the plain enemy under EnemyBaseClass, with no fields added.
 */
#include "game/enemies/base/basic_enemy.h"

namespace game {

void BasicEnemy::Describe(engine::Type<BasicEnemy>&) {}
REGISTER_COMPONENT(BasicEnemy, EnemyBaseClass);

}  // namespace game
