#pragma once

// The pools' entry type belongs to the level's objects; this path is kept for the code that
// includes it from here.

#include "game/level/objects/spawn_object_data.h"
