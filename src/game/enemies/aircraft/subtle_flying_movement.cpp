/*
 * Adds a sine offset to the object's world position and Euler angles in LateUpdate. Both steps
 * advance their own counter, take back the offset stored in subtleMovement or subtleRotation, then
 * apply and store the new one. At a multiplier of 0.01 or less they instead ease the local
 * position to zero and the local rotation to the one saved in OnCreate.
 */
#include "game/enemies/aircraft/subtle_flying_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace game {

namespace {

constexpr float kSettleRate = 0.5f;  // share per second by which a stilled object settles
constexpr float kPeriodDegrees = 360;

float SinDegrees(float degrees) { return std::sin(glm::radians(degrees)); }

}  // namespace

void SubtleFlyingMovement::Describe(engine::Type<SubtleFlyingMovement>& type) {
  using S = SubtleFlyingMovement;
  type.Field("movementMultiplier", &S::movementMultiplier)
      .Field("enableMovement", &S::enableMovement)
      .Field("enableRotation", &S::enableRotation)
      .Field("movementAmount", &S::movementAmount, "units")
      .Field("movementFrequency", &S::movementFrequency, "degrees of phase per frame")
      .Field("rotationAmount", &S::rotationAmount, "degrees")
      .Field("rotationFrequency", &S::rotationFrequency, "degrees of phase per frame")
      .Field("randomizeStartPos", &S::randomizeStartPos);
}
REGISTER_COMPONENT(SubtleFlyingMovement, engine::Component);

void SubtleFlyingMovement::OnCreate() { _startRotation = object().localRotation(); }

void SubtleFlyingMovement::Start() {
  // Scatters only the movement phase; rotationCounter keeps its value. The number is a count of
  // frames, not degrees: at frequency 2, a start of 90 means phase 180.
  if (randomizeStartPos) movementCounter = engine::World::Get().random().Range(0, 360);
}

void SubtleFlyingMovement::LateUpdate() {
  const float frameTime = engine::Time::frameTime();
  // The counters advance per call, not by time, so without this return the bob would go on while
  // game time stands still.
  if (frameTime == 0) return;
  if (enableMovement) MovementStep(frameTime);
  if (enableRotation) RotationStep(frameTime);
}

void SubtleFlyingMovement::MovementStep(float frameTime) {
  ++movementCounter;
  if (movementMultiplier <= 0.01f) {
    const float t = std::clamp(frameTime * kSettleRate, 0.0f, 1.0f);
    // Moves towards the parent's origin: a frame of 0.02 s gives t = 0.01, so 1% of the remaining
    // distance goes.
    object().SetLocalPosition(object().localPosition() * (1 - t));
    return;
  }
  const float k = SinDegrees(movementFrequency * static_cast<float>(movementCounter));
  const glm::vec3 offset = movementAmount * movementMultiplier * k;
  object().SetPosition(object().position() - subtleMovement + offset);
  subtleMovement = offset;
  // Wraps after a full period: at frequency 2 the counter resets at 180 and the next phase is 2
  // degrees, the same sine as 362. The first test keeps a zero frequency out of the division.
  if (movementFrequency > 0 &&
      static_cast<float>(movementCounter) >= kPeriodDegrees / movementFrequency)
    movementCounter = 0;
}

void SubtleFlyingMovement::RotationStep(float frameTime) {
  ++rotationCounter;
  if (movementMultiplier <= 0.01f) {
    object().SetLocalRotation(
        engine::Slerp(object().localRotation(), _startRotation, frameTime * kSettleRate));
    return;
  }
  const float k = SinDegrees(rotationFrequency * static_cast<float>(rotationCounter));
  const glm::vec3 offset = rotationAmount * movementMultiplier * k;
  object().SetEulerAngles(object().eulerAngles() - subtleRotation + offset);
  subtleRotation = offset;
  if (rotationFrequency > 0 &&
      static_cast<float>(rotationCounter) >= kPeriodDegrees / rotationFrequency)
    rotationCounter = 0;
}

}  // namespace game
