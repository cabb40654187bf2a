#include "game/player/devices/motion_sensors.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/math/rotation.h"

namespace game {

namespace {
constexpr glm::vec3 kStill{0, -1, 0};
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

float MotionSensors::Angle(glm::vec3 a, glm::vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-15f) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

glm::vec3 MotionSensors::gravity() {
  return engine::Input::Exists() ? engine::Input::Get().gravity() : kStill;
}

glm::vec3 MotionSensors::acceleration() {
  return engine::Input::Exists() ? engine::Input::Get().acceleration() : kStill;
}

glm::vec3 MotionSensors::attitudeDegrees() {
  const glm::quat attitude =
      engine::Input::Exists() ? engine::Input::Get().attitude() : glm::quat(1, 0, 0, 0);
  return engine::ToEuler(attitude);
}

}  // namespace game
