/*
 * Registers a test component whose inherited category can be set from a scene's text.
 */
#include "categorised_object.h"

#include "engine/scene/field_codec.h"

namespace game {

void CategorisedObject::Describe(engine::Type<CategorisedObject>& type) {
  type.Field("category", &LevelObjectBaseClass::category);
}
REGISTER_COMPONENT(CategorisedObject, PoolableGameObject);

}  // namespace game
