#pragma once

// A marker for an area that a level script asks the player to reach. It has no behaviour of its
// own: the script's triggers do the work.

#include "engine/scene/component.h"

namespace game {

class GoToAreaObjective : public engine::Component {
 public:
  static void Describe(engine::Type<GoToAreaObjective>& type);
};

}  // namespace game
