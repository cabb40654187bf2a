#pragma once

// Pirate boats live with the other kinds of enemy; this path is kept for the code that includes
// it from here.

#include "game/enemies/base/basic_enemy.h"
