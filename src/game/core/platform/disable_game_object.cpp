/*
 * Exposes a Disable operation that content can call by name to deactivate the target object.
 */
#include "game/core/platform/disable_game_object.h"

#include "engine/scene/field_codec.h"

namespace game {

void DisableGameObject::Describe(engine::Type<DisableGameObject>& type) {
  type.Field("target", &DisableGameObject::target, "empty: this object")
      .Operation("Disable", &DisableGameObject::Disable);
}
REGISTER_COMPONENT(DisableGameObject, engine::Component);

void DisableGameObject::Disable() {
  // Only an unset target means this object; one that is set but no longer resolves gives null, and
  // nothing is disabled.
  engine::SceneObject* victim = target.empty() ? &object() : target.TryGet();
  if (victim) victim->SetActive(false);
}

}  // namespace game
