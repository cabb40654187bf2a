// A test scene that holds the game's registry and GUI but none of its other subsystems: the
// start-up chain binds the registry, then stops and says so. These are the words it says.

#pragma once

#include "engine/testing/expected_errors.h"

namespace game {

inline void ExpectAStartThatStopsForWantOfSubsystems() {
  engine::ExpectErrorLog("GameSystems LoadGUISystem Failed: ScreenManager found in scene");
  engine::ExpectErrorLog("GameSystems Cant Find");
  engine::ExpectErrorLog("GameSystems cannot start without");
}

}  // namespace game
