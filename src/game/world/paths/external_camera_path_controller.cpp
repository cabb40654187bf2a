/*
 * Applies one function to a list of path animators, when its object is switched or when the
 * operation is called directly. The trigger tests are written as exclusions, each ruling out the
 * one opposite value, so Both passes the two of them.
 */
#include "game/world/paths/external_camera_path_controller.h"

#include "engine/animation/path_animator.h"
#include "engine/scene/field_codec.h"

namespace game {

void ExternalCameraPathController::Describe(engine::Type<ExternalCameraPathController>& type) {
  type.Field("function", &ExternalCameraPathController::function)
      .Field("trigger", &ExternalCameraPathController::trigger)
      .Field("cameraPathAnimators", &ExternalCameraPathController::cameraPathAnimators)
      .Operation("ControlAnimationPlayBack",
                 &ExternalCameraPathController::ControlAnimationPlayBack);
}
REGISTER_COMPONENT(ExternalCameraPathController, engine::Component);

void ExternalCameraPathController::OnEnable() {
  if (trigger != Trigger::OnDisable) ControlAnimationPlayBack();
}

void ExternalCameraPathController::OnDisable() {
  if (trigger != Trigger::OnEnable) ControlAnimationPlayBack();
}

void ExternalCameraPathController::ControlAnimationPlayBack() {
  for (const auto& entry : cameraPathAnimators) {
    engine::PathAnimator* animator = entry.TryGet();
    if (!animator) continue;
    // Toggle is decided for each animator by itself: with one playing and one stopped, the first
    // stops and the second plays. They swap states and do not fall into step.
    const bool play =
        function == Function::Play || (function == Function::Toggle && !animator->playing());
    if (play)
      animator->Play();
    else
      animator->Stop();
  }
}

}  // namespace game
