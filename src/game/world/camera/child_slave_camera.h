#pragma once

// A second camera under a camera that draws the far distance behind it: it starts where its
// parent's view ends and reaches five times as far, so that depth precision holds from a few
// units to the horizon.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

class ChildSlaveCamera : public engine::Component {
 public:
  static void Describe(engine::Type<ChildSlaveCamera>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Camera> m_parentCamera;
  engine::Ref<engine::Camera> m_camera;
};

}  // namespace game
