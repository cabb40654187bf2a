#pragma once

// Starts the path animator beside it the first time its master animator plays: a second object
// that must leave with the first.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class PathAnimator;
}

namespace game {

class SlaveCameraPath : public engine::Component {
 public:
  engine::Ref<engine::PathAnimator> masterCameraPathAnimator;

  static void Describe(engine::Type<SlaveCameraPath>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine WaitForMaster();

  engine::Ref<engine::PathAnimator> m_cameraPathAnimator;
};

}  // namespace game
