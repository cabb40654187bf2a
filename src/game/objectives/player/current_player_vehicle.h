#pragma once

// Where objectives find the player's helicopter: the current player's current vehicle object,
// and the vehicle component on it. Both are none before a vehicle is chosen.

namespace engine {
class SceneObject;
}

namespace game {

class PlayerVehicle;

engine::SceneObject* CurrentPlayerVehicleObject();
PlayerVehicle* CurrentPlayerVehicle();

}  // namespace game
