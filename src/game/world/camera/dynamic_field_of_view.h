#pragma once

// Widens its camera's field of view as the player pushes forward, for a sense of speed.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

class DynamicFieldOfView : public engine::Component {
 public:
  float upperDynamicRange = 0;  ///< Degrees added at full forward input.
  float lerpInterpolation = 0;  ///< Share of the way per physics step.

  static void Describe(engine::Type<DynamicFieldOfView>& type);

 protected:
  void OnCreate() override;
  void PhysicsStep() override;

 private:
  engine::Ref<engine::Camera> _camera;
  float _defaultFieldOfView = 60;  // degrees
};

}  // namespace game
