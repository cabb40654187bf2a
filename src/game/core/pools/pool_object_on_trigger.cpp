/*
 * Hands its own object to the shared pool manager on trigger entry, whatever the collider.
 */
#include "game/core/pools/pool_object_on_trigger.h"

#include "game/core/pools/object_pool_manager.h"

namespace game {

REGISTER_COMPONENT(PoolObjectOnTrigger, engine::Component);

void PoolObjectOnTrigger::OnTriggerEnter(engine::Collider&) {
  ObjectPoolManager::DestroyPooled(&object());
}

}  // namespace game
