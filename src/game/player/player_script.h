#pragma once

// The player object of the main scene: the helicopter in play and the player's camera.
//
// Only what the game's core reads is declared here so far.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerScript : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> currentVehicle;
  engine::Ref<engine::SceneObject> playerCamera;
};

}  // namespace game
