#pragma once

// A path animator that can run in the physics step: a helicopter carried along a take-off path
// moves in step with the physics that takes over from it.

#include "engine/animation/path_animator.h"

namespace game {

class CustomCameraPathAnimator : public engine::PathAnimator {
 public:
  bool forceFixedUpdate = false;  ///< Advance in the physics step.

  float deltaTime() const { return _deltaTime; }

  static void Describe(engine::Type<CustomCameraPathAnimator>& type);

 protected:
  void Update() override;
  void LateUpdate() override;
  void PhysicsStep() override;

 private:
  void Step(float seconds);

  float _deltaTime = 0;  // seconds of the last advance
};

}  // namespace game
