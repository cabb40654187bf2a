#pragma once

// Lets the camera beside it see farther the higher it flies: from its own far clip plane at
// `startThreshold` up to `maxDrawDistance` at `endThreshold`. It writes the far clip plane every
// frame, over what a camera rig set.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

class HeightBasedDrawDistance : public engine::Component {
 public:
  float maxDrawDistance = 1000000;
  float startThreshold = 500;  ///< World height.
  float endThreshold = 1000;

  static void Describe(engine::Type<HeightBasedDrawDistance>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  float m_unmodiefiedFarClipPlane = 25000;
  engine::Ref<engine::Camera> _camera;
};

}  // namespace game
