#pragma once

// The follow camera of the player as a level sees it: the one on the current player's camera
// object (the player itself is `PlayerScript::CurrentPlayer()`).

namespace game {

class FollowCameraScript;

/// The follow camera on the current player's camera object, or null.
FollowCameraScript* PlayerFollowCamera();

}  // namespace game
