/*
 * Registers three components whose Describe functions are empty, so they expose no fields or
 * operations. The registration makes the types known to the engine under their names.
 */
#include "game/level/scripts/inert_level_scripts.h"

namespace game {

void CounterObjectiveTrigger::Describe(engine::Type<CounterObjectiveTrigger>&) {}
REGISTER_COMPONENT(CounterObjectiveTrigger, engine::Component);

void DestroyAllNearEnemiesObjective::Describe(engine::Type<DestroyAllNearEnemiesObjective>&) {}
REGISTER_COMPONENT(DestroyAllNearEnemiesObjective, engine::Component);

void SendMessageOnAllDestructibleObjectsDestroyed::Describe(
    engine::Type<SendMessageOnAllDestructibleObjectsDestroyed>&) {}
REGISTER_COMPONENT(SendMessageOnAllDestructibleObjectsDestroyed, engine::Component);

}  // namespace game
