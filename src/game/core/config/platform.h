#pragma once

// The platforms a build can be made for, and the game-services platform of each. The values are
// stored and compared as numbers, so they keep their numbers.

#include "engine/scene/enum.h"

namespace game {

enum class Platform { editor = 0, iOS = 1, tvOS = 2, Standalone = 3, AndroidMobile = 4 };
ENUM_NAMES(Platform, editor, iOS, tvOS, Standalone, AndroidMobile);

enum class QLSocialPlatform { None = 0, GameCenter = 1, GooglePlayGames = 2 };
ENUM_NAMES(QLSocialPlatform, None, GameCenter, GooglePlayGames);

}  // namespace game
