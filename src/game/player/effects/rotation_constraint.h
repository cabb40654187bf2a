#pragma once

// Keeps an object's facing within a climb and dive angle of the horizon.

#include "engine/scene/component.h"

namespace game {

class RotationConstraint : public engine::Component {
 public:
  float maxClimbAngle = 70;  ///< Degrees above or below the horizon.
  float deltaAngle = 0;      ///< Degrees past the limit at the last correction.
  float _currentClimbAngle = 0;

  static void Describe(engine::Type<RotationConstraint>& type);

 protected:
  void LateUpdate() override;
};

}  // namespace game
