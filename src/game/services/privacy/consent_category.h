#pragma once

// Which consents a privacy toggle of the menus stands for.

namespace game {

enum class ConsentCategory { None = 0, Analytics = 1, Advertising = 2, Both = 3 };

}  // namespace game
