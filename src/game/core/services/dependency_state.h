#pragma once

// How far a service with an asynchronous start-up has come. The start-up sequence runs each
// service's `Init` in a fixed order and reads this to know where it stands.

#include "engine/scene/enum.h"

namespace game {

enum class DependencyState { None = 0, Initializing = 1, Initialized = 2 };
ENUM_NAMES(DependencyState, None, Initializing, Initialized);

}  // namespace game
