#pragma once

// A camera and its audio listener, switched on and off as one.
//
// Only what the game's core calls is declared here so far.

#include "engine/scene/component.h"

namespace game {

class CameraRig : public engine::Component {
 public:
  void SetCameraActive(bool isActive);
};

}  // namespace game
