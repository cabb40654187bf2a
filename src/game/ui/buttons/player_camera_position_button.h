#pragma once

// A HUD button that moves the player's camera to one of its positions, at most once a second.

#include "engine/scene/component.h"

namespace game {

class PlayerCameraPositionButton : public engine::Component {
 public:
  int index = -1;      ///< The camera position chosen.
  float coolDown = 1;  ///< Game seconds before it answers again.

  /// The interface reports both the press and the release.
  void OnPress(bool pressed);

  static void Describe(engine::Type<PlayerCameraPositionButton>& type);

 private:
  double lastPress_ = 0;
};

}  // namespace game
