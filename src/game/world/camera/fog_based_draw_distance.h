#pragma once

// Sets the far clip plane of the camera beside it from the active scene's fog when enabled.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

class FogBasedDrawDistance : public engine::Component {
 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::Camera> m_camera;
};

}  // namespace game
