/*
 * Remembers its object's local position and rotation at creation and restores both on enabling;
 * scale is left alone.
 */
#include "game/world/transforms/reset_transform_on_enable.h"

#include "engine/scene/field_codec.h"

namespace game {

void ResetTransformOnEnable::Describe(engine::Type<ResetTransformOnEnable>&) {}
REGISTER_COMPONENT(ResetTransformOnEnable, engine::Component);

void ResetTransformOnEnable::OnCreate() {
  _initialPos = object().localPosition();
  _initialRot = object().localRotation();
  _initialized = true;
}

void ResetTransformOnEnable::OnEnable() {
  // Before the pose has been recorded, the fields hold only their defaults.
  if (!_initialized) return;
  object().SetLocalPosition(_initialPos);
  object().SetLocalRotation(_initialRot);
}

}  // namespace game
