/*
 * Leaves the object alone in a development build and otherwise takes it out of play as it is
 * created.
 */
#include "game/devtools/testing/alpha_only_game_object.h"

#include "engine/scene/field_codec.h"
#include "game/core/config/ql_config.h"

namespace game {

void AlphaOnlyGameObject::Describe(engine::Type<AlphaOnlyGameObject>& type) {
  type.Field("disableDontDestroy", &AlphaOnlyGameObject::disableDontDestroy,
             "switch the object off instead of removing it");
}
REGISTER_COMPONENT(AlphaOnlyGameObject, engine::Component);

void AlphaOnlyGameObject::OnCreate() {
  if (QLConfig::DevelopmentBuild) return;
  // A switched-off object stays in the world and can be switched on again; a destroyed one cannot.
  if (disableDontDestroy)
    object().SetActive(false);
  else
    object().Destroy();
}

}  // namespace game
