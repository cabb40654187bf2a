#pragma once

// How far the player's sign-in to the game service has come.

namespace game {

enum class AuthenticationState {
  None = 0,
  Authenticating = 1,
  AuthenticatedOnline = 2,
  AuthenticatedLocal = 3,
  UnSuccessful = 4,
};

/// The span of a leaderboard.
enum class QLTimeScope { Today = 0, Week = 1, AllTime = 2 };

}  // namespace game
