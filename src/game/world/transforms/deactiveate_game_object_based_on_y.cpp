/*
 * Checks its object's world height each update and deactivates it below the threshold. An object
 * exactly at the threshold stays on, and nothing here switches it back on.
 */
#include "game/world/transforms/deactiveate_game_object_based_on_y.h"

#include "engine/scene/field_codec.h"

namespace game {

void DeactiveateGameObjectBasedOnY::Describe(engine::Type<DeactiveateGameObjectBasedOnY>& type) {
  type.Field("yThreshold", &DeactiveateGameObjectBasedOnY::yThreshold, "world height");
}
REGISTER_COMPONENT(DeactiveateGameObjectBasedOnY, engine::Component);

void DeactiveateGameObjectBasedOnY::Update() {
  if (object().position().y < yThreshold) object().SetActive(false);
}

}  // namespace game
