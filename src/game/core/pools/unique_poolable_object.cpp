#include "game/core/pools/unique_poolable_object.h"

#include "game/core/pools/object_pool_manager.h"

namespace game {

REGISTER_COMPONENT(UniquePoolableObject, engine::Component);

void UniquePoolableObject::OnEnable() {
  UniquePoolableObject* other = existingInstance.TryGet();
  if (other && other != this) ObjectPoolManager::DestroyPooled(&other->object());
  existingInstance = engine::Ref<UniquePoolableObject>(this);
}

// Only its own registration: the instance it displaced is disabled later, at the end of the
// tick, and must not clear the one that took its place.
void UniquePoolableObject::OnDisable() {
  if (existingInstance.TryGet() == this) existingInstance.Reset();
}

}  // namespace game
