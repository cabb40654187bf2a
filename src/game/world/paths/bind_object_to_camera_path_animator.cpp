/*
 * Points the path animator on the same object at the player's current vehicle. The vehicle is read
 * only at enabling, so a later change of vehicle takes effect at the next enabling.
 */
#include "game/world/paths/bind_object_to_camera_path_animator.h"

#include "engine/animation/path_animator.h"
#include "engine/scene/field_codec.h"
#include "game/player/player_script.h"

namespace game {

void BindObjectToCameraPathAnimator::Describe(engine::Type<BindObjectToCameraPathAnimator>& type) {
  type.Field("objectName", &BindObjectToCameraPathAnimator::objectName);
}
REGISTER_COMPONENT(BindObjectToCameraPathAnimator, engine::Component);

void BindObjectToCameraPathAnimator::OnEnable() {
  if (auto* animator = GetComponent<engine::PathAnimator>())
    animator->animationObject = PlayerScript::CurrentPlayerVehicleObject();
}

}  // namespace game
