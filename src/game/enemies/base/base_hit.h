#pragma once

// The base of hit feedback components: what an object shows when it is hit. It has no data and
// does nothing by itself.

#include "engine/scene/component.h"

namespace game {

class baseHit : public engine::Component {
 public:
  static void Describe(engine::Type<baseHit>& type);
};

}  // namespace game
