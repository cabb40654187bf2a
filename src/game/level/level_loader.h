#pragma once

// Loads and unloads the level scenes. The class lives with its topic; this path is kept for the
// code that includes it from here.

#include "game/level/loading/level_loader.h"
