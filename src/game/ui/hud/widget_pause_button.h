#pragma once

// The pause button lives with the HUD's other buttons; this path is kept for the code that
// includes it from here.

#include "game/ui/buttons/widget_pause_button.h"
