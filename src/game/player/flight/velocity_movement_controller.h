#pragma once

// Turns the one-axis velocity input into the factor by which the engine thrust is multiplied:
// the input's magnitude goes through a response curve; above `threshold` the factor moves
// towards the boosted value, otherwise back to the cruising `minimumBoosterMultiplier`, either
// raised by a running speed boost. A record inside the flight controller; `currentVelocity`
// keeps its value across resets.

#include "engine/math/curve.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class QLSingleAxisInputDevice;

struct VelocityMovementController {
  float currentVelocity = 0;
  float threshold = 0.75f;
  bool allowReverse = false;
  float reverseThreshold = -0.75f;
  float boosterMultiplier = 1;
  float reverseBoosterMultiplier = 1;
  /// Fraction of the way `currentVelocity` moves per step.
  float boosterSmoothLerp = 0.05f;
  float minimumBoosterMultiplier = 0.2f;
  float defaultVelocity = 0;
  /// Added to the factor's target while a speed boost runs; the vehicle's `VelocityAI` sets it.
  float boost = 0;
  engine::Ref<QLSingleAxisInputDevice> inputDevice;
  engine::Curve responseCurve = engine::Curve::Linear(0, 0, 1, 1);
  float m_rawInput = 0;
  engine::Ref<engine::SceneObject> _owner;

  /// The device's value; 0 without a device, which so cruises at the minimum.
  float CurrentInput() const;
  float GetCurrentVelocity();
  void UpdateCurrentVelocity();
  float MapToCurve(float x) const;
  void ApplySpeedBoost();
  void SetVelocityToMinimum();

  static void Describe(engine::Type<VelocityMovementController>& type);

 private:
  void MoveTowards(float target);
};

}  // namespace game
