#pragma once

// Holds three frame rates for a developer to fill and read; nothing drives it.

#include "engine/scene/component.h"

namespace game {

class DebugOverlayScript : public engine::Component {
 public:
  float frameRateCurrent = 0;
  float frameRateMax = 0;
  float frameRateMin = 9999999;

  static void Describe(engine::Type<DebugOverlayScript>& type);
};

}  // namespace game
