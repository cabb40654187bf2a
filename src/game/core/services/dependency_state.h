#pragma once

// How far a service with an asynchronous start-up has come. The start-up sequence runs each
// service's `Init` in a fixed order and reads this to know where it stands.

namespace game {

enum class DependencyState { None = 0, Initializing = 1, Initialized = 2 };

}  // namespace game
