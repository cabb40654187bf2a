/*
 * Describes the pooling flag as a named field; the flag decides whether instances are pooled or
 * plainly destroyed.
 */
#include "game/core/pools/poolable_game_object.h"

#include "engine/scene/field_codec.h"

namespace game {

void PoolableGameObject::Describe(engine::Type<PoolableGameObject>& type) {
  type.Field("poolingEnabled", &PoolableGameObject::poolingEnabled,
             "instances go back to a pool instead of being destroyed");
}
REGISTER_COMPONENT(PoolableGameObject, engine::Component);

}  // namespace game
