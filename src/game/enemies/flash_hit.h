#pragma once

// The hit flash lives with the enemy base; this path is kept for the code that includes it from
// here.

#include "game/enemies/base/flash_hit.h"
