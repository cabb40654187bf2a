#include "game/world/paths/bind_object_to_camera_path_animator.h"

#include "engine/animation/path_animator.h"
#include "engine/scene/field_codec.h"
#include "game/world/scene/current_player_vehicle.h"

namespace game {

void BindObjectToCameraPathAnimator::Describe(engine::Type<BindObjectToCameraPathAnimator>& type) {
  type.Field("objectName", &BindObjectToCameraPathAnimator::objectName);
}
REGISTER_COMPONENT(BindObjectToCameraPathAnimator, engine::Component);

void BindObjectToCameraPathAnimator::OnEnable() {
  if (auto* animator = GetComponent<engine::PathAnimator>())
    animator->animationObject = CurrentPlayerVehicle::Object();
}

}  // namespace game
