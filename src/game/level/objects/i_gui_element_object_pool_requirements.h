#pragma once

// Implemented by a component that creates interface elements during play (target markers, HUD
// indicators, floating texts): it names the templates and counts to pool before play. The
// interface lives with the interface's pool; this path is kept for the level's code.

#include "game/ui/gui/i_gui_element_object_pool_requirements.h"
