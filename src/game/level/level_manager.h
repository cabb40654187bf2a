#pragma once

// Runs a level through its states. The class lives with its topic; this path is kept for the code
// that includes it from here.

#include "game/level/flow/level_manager.h"
