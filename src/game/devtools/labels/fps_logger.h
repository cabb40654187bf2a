#pragma once

// Stands where frame times were once logged; it does nothing each frame.

#include "engine/scene/component.h"

namespace game {

class FPSLogger : public engine::Component {
 public:
  static void Describe(engine::Type<FPSLogger>& type);
};

}  // namespace game
