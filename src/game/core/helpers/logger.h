#pragma once

// The debug log entry of older components. Debug output through it is switched off: the game's
// log (engine/storage/log.h) is where messages go.

#include <string_view>

#include "engine/scene/component.h"

namespace game {

class Logger : public engine::Component {
 public:
  static void LogDebug(std::string_view) {}
};

}  // namespace game
