#pragma once

// Marks an object whose height a developer wanted to watch; it holds the threshold only.

#include "engine/scene/component.h"

namespace game {

class WordSpaceYWarning : public engine::Component {
 public:
  float warningThreshold = 5;  ///< Units.

  static void Describe(engine::Type<WordSpaceYWarning>& type);
};

}  // namespace game
