#pragma once

// The game's named quality levels, "max" and "min". A name that is not one of them is an error
// and reads as "min", the level that any machine can draw.

#include <string_view>

#include "game/core/config/quality_level_definition.h"

namespace game {

class QualityLevelDefinitions {
 public:
  QualityLevelDefinitions() = delete;

  static const QualityLevelDefinition& GetDefinition(std::string_view name);
};

}  // namespace game
