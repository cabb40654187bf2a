#pragma once

// Which consents a privacy toggle of the menus stands for.

#include "engine/scene/enum.h"

namespace game {

enum class ConsentCategory { None = 0, Analytics = 1, Advertising = 2, Both = 3 };
ENUM_NAMES(ConsentCategory, None, Analytics, Advertising, Both);

}  // namespace game
