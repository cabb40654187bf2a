/*
 * Decides which of three callbacks advances the path. For a given pair of forceFixedUpdate and
 * isCamera exactly one of them passes its test, so changing one condition means checking the other
 * two, or the path may advance twice or not at all.
 */
#include "game/world/paths/custom_camera_path_animator.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

void CustomCameraPathAnimator::Describe(engine::Type<CustomCameraPathAnimator>& type) {
  type.Field("forceFixedUpdate", &CustomCameraPathAnimator::forceFixedUpdate);
}
REGISTER_COMPONENT(CustomCameraPathAnimator, engine::PathAnimator);

void CustomCameraPathAnimator::Update() {
  if (!forceFixedUpdate && !isCamera) Step(engine::Time::frameTime());
}

void CustomCameraPathAnimator::LateUpdate() {
  if (!forceFixedUpdate && isCamera) Step(engine::Time::frameTime());
}

void CustomCameraPathAnimator::PhysicsStep() {
  if (forceFixedUpdate) Step(engine::Time::physicsStepTime());
}

void CustomCameraPathAnimator::Step(float seconds) {
  // Stored before the advance, so code that runs during it already reads the current step from
  // deltaTime().
  _deltaTime = seconds;
  Advance(seconds);
}

}  // namespace game
