/*
 * Each query reads the device, shapes the value by the curve, chooses a boosted or cruising target
 * and moves `currentVelocity` part of the way there.
 */
#include "game/player/flight/velocity_movement_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"
#include "game/player/controls/ql_single_axis_input_device.h"

namespace game {

float VelocityMovementController::CurrentInput() const {
  const QLSingleAxisInputDevice* device = inputDevice.TryGet();
  return device ? device->inputValue : 0.0f;
}

// Mirrors the curve for negative input, so the curve needs to be defined only for 0 and above.
float VelocityMovementController::MapToCurve(float x) const {
  const float mapped = responseCurve.Evaluate(std::fabs(x));
  return x < 0 ? -mapped : mapped;
}

// `boost` shifts the target, not the result, so a speed boost also fades in and out.
void VelocityMovementController::MoveTowards(float target) {
  currentVelocity += (target + boost - currentVelocity) * std::clamp(boosterSmoothLerp, 0.0f, 1.0f);
}

void VelocityMovementController::UpdateCurrentVelocity() {
  const float x = CurrentInput();
  const float sign = x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f);
  m_rawInput = sign * MapToCurve(std::fabs(x));
  // The thresholds apply after the curve and are strict: 0.75 exactly still cruises. A raw 0.9
  // with multiplier 2 aims at 1.8, so from 0.2 a step at 0.05 gives 0.28. Negative input without
  // `allowReverse` cruises too.
  if ((m_rawInput > 0 && m_rawInput > threshold) ||
      (m_rawInput < 0 && allowReverse && m_rawInput < reverseThreshold))
    ApplySpeedBoost();
  else
    SetVelocityToMinimum();
}

// Not a plain getter: each call advances the easing by one step, so a second call in the same step
// would speed it up.
float VelocityMovementController::GetCurrentVelocity() {
  UpdateCurrentVelocity();
  return currentVelocity;
}

void VelocityMovementController::ApplySpeedBoost() {
  MoveTowards(m_rawInput * (m_rawInput >= 0 ? boosterMultiplier : reverseBoosterMultiplier));
}

void VelocityMovementController::SetVelocityToMinimum() { MoveTowards(minimumBoosterMultiplier); }

void VelocityMovementController::Describe(engine::Type<VelocityMovementController>& type) {
  type.Field("threshold", &VelocityMovementController::threshold)
      .Field("allowReverse", &VelocityMovementController::allowReverse)
      .Field("reverseThreshold", &VelocityMovementController::reverseThreshold)
      .Field("boosterMultiplier", &VelocityMovementController::boosterMultiplier)
      .Field("reverseBoosterMultiplier", &VelocityMovementController::reverseBoosterMultiplier)
      .Field("boosterSmoothLerp", &VelocityMovementController::boosterSmoothLerp)
      .Field("minimumBoosterMultiplier", &VelocityMovementController::minimumBoosterMultiplier)
      .Field("defaultVelocity", &VelocityMovementController::defaultVelocity)
      .Field("responseCurve", &VelocityMovementController::responseCurve);
}
REGISTER_RECORD(VelocityMovementController);

}  // namespace game
