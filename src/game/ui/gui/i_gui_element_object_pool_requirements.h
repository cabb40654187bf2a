#pragma once

// What a component needs of the UI element pool, so that a level's set-up can build it before
// play. The level's pool collector owns the one definition; this path is kept for the UI code
// that includes it from here.

#include "game/level/objects/i_gui_element_object_pool_requirements.h"
