/*
 * Turns accelerometer readings into a two-axis stick. Enabling stores the current reading as the
 * zero, and each update passes a fresh reading to Track, which blends it, subtracts the zero,
 * scales, optionally squares, clamps and inverts.
 */
#include "game/player/devices/ql_accelerometer_script.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "game/player/devices/motion_sensors.h"

namespace game {

namespace {
// Squares the size but keeps the sign, so -0.5 gives -0.25 and small tilts steer more gently.
float SignedSquare(float v) { return v < 0 ? -v * v : v * v; }
}  // namespace

void QLAccelerometerScript::OnEnable() { CalibrateAt(MotionSensors::acceleration()); }

void QLAccelerometerScript::Update() { Track(MotionSensors::acceleration()); }

void QLAccelerometerScript::CalibrateAt(glm::vec3 acceleration) {
  calibratedZeroVector = acceleration;
  calibratedZeroX = acceleration.x;
  calibratedZeroY = acceleration.y;
  calibratedZeroZ = acceleration.z;
}

void QLAccelerometerScript::Track(glm::vec3 acceleration) {
  const float k = std::clamp(inputInterpolation, 0.0f, 1.0f);
  auto relative = [&](float previous, float now, float zero) {
    float v = previous + (now - previous) * k;
    if (v > -deadZone && v < deadZone) v = 0;
    v -= zero;
    return std::clamp(v, -inputClamp, inputClamp);
  };
  relativeAccelerationX = relative(previousAcceleration.x, acceleration.x, calibratedZeroX);
  // Each channel subtracts its own calibrated zero.
  relativeAccelerationY = relative(previousAcceleration.y, acceleration.y, calibratedZeroY);
  relativeAccelerationZ = std::clamp(relativeAccelerationZ, -inputClamp, inputClamp);
  previousAcceleration =
      glm::vec3(relativeAccelerationX, relativeAccelerationY, relativeAccelerationZ);

  // With a multiplier of 2 and a sensitivity of 1, a relative tilt of 0.3 gives 0.6, or 0.36 once
  // squared; None and Linear both leave it at 0.6.
  const float m = inputMultiplier * sensitivity();
  float x = relativeAccelerationX * m;
  float y = relativeAccelerationY * m;
  if (filter == FilterType::Exponential) {
    x = SignedSquare(x);
    y = SignedSquare(y);
  }
  // The gain can carry a value past the earlier limit, so it is clamped again. inputClamp must not
  // be negative, as std::clamp needs its low bound at or below its high one.
  inputX = std::clamp(x, -inputClamp, inputClamp);
  inputY = std::clamp(y, -inputClamp, inputClamp);
  if (invertYAxis) inputY = -inputY;
}

void QLAccelerometerScript::Describe(engine::Type<QLAccelerometerScript>& type) {
  type.Field("inputMultiplier", &QLAccelerometerScript::inputMultiplier)
      .Field("invertYAxis", &QLAccelerometerScript::invertYAxis)
      .Field("inputInterpolation", &QLAccelerometerScript::inputInterpolation)
      .Field("filter", &QLAccelerometerScript::filter);
}
REGISTER_COMPONENT(QLAccelerometerScript, QLDualAxisInputDevice);

}  // namespace game
