/*
 * Integrates tilt into a stick position. Enabling stores a reference gravity; each physics step
 * eases the offset from it into deltaAcceleration, adds a share of that to inputVector, and shapes
 * the sum into the outputs. Track never moves the reference, so a held tilt keeps adding.
 */
#include "game/player/devices/ql_delta_accelerometer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "game/player/devices/motion_sensors.h"

namespace game {

namespace {
float SignedSquare(float v) { return v < 0 ? -v * v : v * v; }
constexpr float kShortest = 1e-5f;
}  // namespace

void QLDeltaAccelerometer::OnEnable() {
  prevAcceleration = MotionSensors::gravity();
  deltaAcceleration = glm::vec3(0);
}

void QLDeltaAccelerometer::PhysicsStep() { Track(MotionSensors::gravity()); }

void QLDeltaAccelerometer::Track(glm::vec3 gravity) {
  const glm::vec3 change = gravity - prevAcceleration;
  // Below minDelta only the rate drops to zero; inputVector keeps its sum, so the stick holds its
  // place. Otherwise the rate closes half the gap each step: from rest, a steady change of 0.4
  // gives 0.2, 0.3, 0.35.
  if (glm::length(change) < minDelta)
    deltaAcceleration = glm::vec3(0);
  else
    deltaAcceleration += (change - deltaAcceleration) * 0.5f;
  const glm::vec3 d =
      exponential ? deltaAcceleration * glm::length(deltaAcceleration) : deltaAcceleration;
  const float k = std::clamp(inputInterpolation, 0.0f, 1.0f);
  inputVector += glm::vec3(d.x, -d.y, 0) * k;
  const float length = glm::length(inputVector);
  // Scaling the whole vector keeps its direction: (0.9, 1.2) has length 1.5 and becomes (0.6,
  // 0.8).
  if (length > 1) inputVector = length < kShortest ? glm::vec3(0) : inputVector / length;
  glm::vec2 out = combineZ ? glm::vec2(inputVector.x + inputVector.z, inputVector.z + inputVector.y)
                           : glm::vec2(inputVector.x, inputVector.y);
  if (exponential) out = glm::vec2(SignedSquare(out.x), SignedSquare(out.y));
  // The curve is read by magnitude and the sign is put back, so it needs no negative side.
  if (mapToCurve) {
    out.x = std::copysign(responseCurve.Evaluate(std::abs(out.x)), out.x);
    out.y = std::copysign(responseCurve.Evaluate(std::abs(out.y)), out.y);
  }
  inputX = out.x;
  inputY = out.y;
}

void QLDeltaAccelerometer::Describe(engine::Type<QLDeltaAccelerometer>& type) {
  type.Field("minDelta", &QLDeltaAccelerometer::minDelta)
      .Field("inputInterpolation", &QLDeltaAccelerometer::inputInterpolation)
      .Field("combineZ", &QLDeltaAccelerometer::combineZ)
      .Field("exponential", &QLDeltaAccelerometer::exponential)
      .Field("mapToCurve", &QLDeltaAccelerometer::mapToCurve)
      .Field("responseCurve", &QLDeltaAccelerometer::responseCurve);
}
REGISTER_COMPONENT(QLDeltaAccelerometer, QLDualAxisInputDevice);

}  // namespace game
