#pragma once

// A camera and its audio listener, switched on and off as one.
//
// Only what the game's core and the screens call is declared here so far.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

class CameraRig : public engine::Component {
 public:
  bool isReady = false;  ///< The rig has been readied and can be shown.
  engine::Ref<engine::Camera> camera;

  /// Readies the rig and calls `onReady` once it is.
  void EnableRig(std::function<void()> onReady);
  void SetCameraActive(bool isActive);
  bool IsCameraActive() const;
};

}  // namespace game
