#pragma once

// The level's registry. The class lives with its topic; this path is kept for the code that
// includes it from here.

#include "game/level/registry/level_systems.h"
