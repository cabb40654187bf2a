#pragma once

// An empty component kept where scenes still carry it.

#include "engine/scene/component.h"

namespace game {

class iOSSixtyFourHacks : public engine::Component {
 public:
  static void Describe(engine::Type<iOSSixtyFourHacks>& type);
};

}  // namespace game
