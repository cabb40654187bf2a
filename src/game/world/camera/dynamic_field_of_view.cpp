#include "game/world/camera/dynamic_field_of_view.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/player_script.h"

namespace game {

void DynamicFieldOfView::Describe(engine::Type<DynamicFieldOfView>& type) {
  type.Field("upperDynamicRange", &DynamicFieldOfView::upperDynamicRange, "degrees")
      .Field("lerpInterpolation", &DynamicFieldOfView::lerpInterpolation, "share per step");
}
REGISTER_COMPONENT(DynamicFieldOfView, engine::Component);

void DynamicFieldOfView::OnCreate() {
  _camera = GetComponent<engine::Camera>();
  if (const engine::Camera* camera = _camera.TryGet()) _defaultFieldOfView = camera->fieldOfView;
}

// The vehicle is looked up on every step: there may be none yet when the camera is enabled,
// and the player may change helicopters.
void DynamicFieldOfView::PhysicsStep() {
  engine::Camera* camera = _camera.TryGet();
  const engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject();
  const auto* controller = vehicle ? vehicle->GetComponent<PlayerForwardFollowScript>() : nullptr;
  if (!camera || !controller) return;
  const float target = _defaultFieldOfView + controller->inputVelocity * upperDynamicRange;
  camera->fieldOfView += (target - camera->fieldOfView) * std::clamp(lerpInterpolation, 0.0f, 1.0f);
}

}  // namespace game
