#pragma once

// A vehicle's authored record of its health; kept for content, the vehicle reads its own
// `maximumHealthPoints`.

#include "engine/scene/type.h"

namespace game {

struct VehicleProperties {
  int HealthPoints = 0;

  static void Describe(engine::Type<VehicleProperties>& type);
};

}  // namespace game
