#pragma once

// The helicopter the player flies now: the current vehicle of the player manager's current
// player. None before a vehicle is chosen, or outside the game (a level opened alone).

namespace engine {
class SceneObject;
}

namespace game {

class PlayerVehicle;

class CurrentPlayerVehicle {
 public:
  CurrentPlayerVehicle() = delete;

  static engine::SceneObject* Object();
  static PlayerVehicle* Vehicle();
};

}  // namespace game
