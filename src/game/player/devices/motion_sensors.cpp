#include "game/player/devices/motion_sensors.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/math/rotation.h"

namespace game {

namespace {
constexpr glm::vec3 kStill{0, -1, 0};
constexpr float kDegreesPerRadian = 57.29578f;

std::function<MotionReading()>& StandIn() {
  static std::function<MotionReading()> standIn;
  return standIn;
}
}  // namespace

void MotionSensors::SetStandIn(std::function<MotionReading()> standIn) {
  StandIn() = std::move(standIn);
}

float MotionSensors::Angle(glm::vec3 a, glm::vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

glm::vec3 MotionSensors::gravity() {
  if (StandIn()) return StandIn()().gravity;
  return engine::Input::Exists() ? engine::Input::Get().gravity() : kStill;
}

glm::vec3 MotionSensors::acceleration() {
  if (StandIn()) return StandIn()().acceleration;
  return engine::Input::Exists() ? engine::Input::Get().acceleration() : kStill;
}

glm::vec3 MotionSensors::attitudeDegrees() {
  if (StandIn()) return engine::ToEuler(StandIn()().attitude);
  const glm::quat attitude =
      engine::Input::Exists() ? engine::Input::Get().attitude() : glm::quat(1, 0, 0, 0);
  return engine::ToEuler(attitude);
}

}  // namespace game
