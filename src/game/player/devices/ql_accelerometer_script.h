#pragma once

// A tilt stick read straight from the accelerometer against the attitude it had when enabled:
// tilting the device away from that zero moves the stick.

#include <glm/glm.hpp>

#include "engine/scene/enum.h"
#include "game/player/controls/ql_dual_axis_input_device.h"

namespace game {

class QLAccelerometerScript : public QLDualAxisInputDevice {
 public:
  enum class FilterType { None = 0, Linear = 1, Exponential = 2 };

  float inputMultiplier = 2;  ///< Stick per g of tilt.
  bool invertYAxis = false;
  float inputInterpolation = 1;  ///< Share of a change taken a frame.
  glm::vec3 calibratedZeroVector{0};
  float calibratedZeroX = 0;
  float calibratedZeroY = 0;
  float calibratedZeroZ = 0;
  float relativeAccelerationX = 0;
  float relativeAccelerationY = 0;
  float relativeAccelerationZ = 0;
  glm::vec3 previousAcceleration{0};
  FilterType filter = FilterType::None;

  /// Takes the present attitude as the zero.
  void CalibrateAt(glm::vec3 acceleration);
  /// One frame with this acceleration.
  void Track(glm::vec3 acceleration);

  static void Describe(engine::Type<QLAccelerometerScript>& type);

 protected:
  void OnEnable() override;
  void Update() override;
};

ENUM_NAMES(QLAccelerometerScript::FilterType, None, Linear, Exponential);

}  // namespace game
