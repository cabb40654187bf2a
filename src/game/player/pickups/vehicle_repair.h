#pragma once

// Marks a repair pick-up placed in a level; the helicopter mends itself by its own
// regeneration, so touching it does nothing yet.

#include "engine/scene/component.h"

namespace game {

class VehicleRepair : public engine::Component {
 public:
  static void Describe(engine::Type<VehicleRepair>& type);
};

}  // namespace game
