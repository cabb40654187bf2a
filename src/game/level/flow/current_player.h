#pragma once

// The player as a level sees it: the player object of the main scene that the player manager
// holds, and the helicopter that is current on it. Both are null while the main scene is absent.

namespace game {

class PlayerScript;
class PlayerVehicle;

PlayerScript* CurrentPlayer();
PlayerVehicle* CurrentPlayerVehicle();

}  // namespace game

namespace game {

class FollowCameraScript;

/// The follow camera on the current player's camera object, or null.
FollowCameraScript* PlayerFollowCamera();

}  // namespace game
