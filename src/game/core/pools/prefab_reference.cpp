/*
 * Describes the template reference, which the registry falls back on for instances with no
 * remembered pool.
 */
#include "game/core/pools/prefab_reference.h"

#include "engine/scene/field_codec.h"

namespace game {

void PrefabReference::Describe(engine::Type<PrefabReference>& type) {
  type.Field("prefabRef", &PrefabReference::prefabRef, "the template: {template: path}");
}
REGISTER_COMPONENT(PrefabReference, engine::Component);

}  // namespace game
