#pragma once

// How far the player's sign-in to the game service has come.

#include "engine/scene/enum.h"

namespace game {

enum class AuthenticationState {
  None = 0,
  Authenticating = 1,
  AuthenticatedOnline = 2,
  AuthenticatedLocal = 3,
  UnSuccessful = 4,
};
ENUM_NAMES(AuthenticationState, None, Authenticating, AuthenticatedOnline, AuthenticatedLocal,
           UnSuccessful);

/// The span of a leaderboard.
enum class QLTimeScope { Today = 0, Week = 1, AllTime = 2 };
ENUM_NAMES(QLTimeScope, Today, Week, AllTime);

}  // namespace game
