#pragma once

// The level's object folders. The class lives with its topic; this path is kept for the code that
// includes it from here.

#include "game/level/objects/level_objects_hierarchy.h"
