#pragma once

// A tilt stick that keeps moving while the device is held tilted away from where it was when
// enabled, like pushing a ball uphill: the further the tilt, the faster the stick goes.

#include <glm/glm.hpp>

#include "engine/math/curve.h"
#include "game/player/controls/ql_dual_axis_input_device.h"

namespace game {

class QLDeltaAccelerometer : public QLDualAxisInputDevice {
 public:
  float minDelta = 0.05f;  ///< Tilt (g) below which the stick stays.
  float inputInterpolation = 0.3f;
  glm::vec3 prevAcceleration{0};  ///< Gravity when enabled.
  glm::vec3 deltaAcceleration{0};
  glm::vec3 inputVector{0};
  bool combineZ = true;
  bool exponential = false;
  bool mapToCurve = false;
  engine::Curve responseCurve;

  /// One physics step with this gravity direction.
  void Track(glm::vec3 gravity);

  static void Describe(engine::Type<QLDeltaAccelerometer>& type);

 protected:
  void OnEnable() override;
  void PhysicsStep() override;
};

}  // namespace game
