#pragma once

// The authored record that names and tunes one flight controller: the vehicle registers the
// controller under `name`, and the control manager selects it by that name and writes its
// sensitivity.

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/type.h"

namespace game {

struct VehicleControllerProperties {
  std::string name = "Name Not Set";
  float inputSensivity = 1;
  /// Per-axis factor of the sensitivity: x for yaw, y for pitch.
  glm::vec2 inputSensitivyRatio{1, 1};
  /// Kept for content; the controller's own flag of that name decides inversion.
  bool useInvertController = false;
  float _privateTest = 0;

  static void Describe(engine::Type<VehicleControllerProperties>& type);
};

}  // namespace game
