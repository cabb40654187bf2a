/*
 * Turns changes in the gravity direction into a smoothed two-axis stick. Each physics step
 * measures the turn since the last one, adds it to a target if it is large enough, eases the
 * current position towards that target and then eases the outputs towards the position. Start and
 * ResetInputDevice take the present gravity as the reference, so the pose held then counts as no
 * turn.
 */
#include "game/player/devices/angle_axis_accelerometer.h"

#include <algorithm>

#include "engine/math/rotation.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/player/devices/motion_sensors.h"

namespace game {

namespace {
constexpr float kOutputShare = 0.2f;  // of the remaining distance, a step
constexpr glm::vec3 kRight{1, 0, 0};
constexpr glm::vec3 kUp{0, 1, 0};
constexpr glm::vec3 kForward{0, 0, 1};
}  // namespace

void AngleAxisAccelerometer::Start() { m_previousAcceleration = MotionSensors::gravity(); }

void AngleAxisAccelerometer::Initialize() {
  QLDualAxisInputDevice::Initialize();
  m_isAvailable = true;
}

void AngleAxisAccelerometer::ResetInputDevice() {
  QLDualAxisInputDevice::ResetInputDevice();
  engine::log::Info("ResetInputDevice: {}", object().name());
  m_currentAcceleration = m_previousAcceleration = MotionSensors::gravity();
  m_deltaInput = m_currentInput = m_targetInput = glm::vec2(0);
}

void AngleAxisAccelerometer::PhysicsStep() { Track(MotionSensors::gravity()); }

void AngleAxisAccelerometer::Track(glm::vec3 gravity) {
  m_currentAcceleration = gravity;
  const glm::vec3 f = engine::FromToRotation(m_previousAcceleration, gravity) * kForward;
  // A turn that swings forward 3 degrees towards the right gives an angle of 87 and a delta of -3;
  // from rest, the length limit below makes that a target of (-1, 0).
  m_deltaInput = glm::vec2(MotionSensors::Angle(kRight, f) - 90, MotionSensors::Angle(kUp, f) - 90);
  if (glm::length(m_deltaInput) > threshold) {
    m_targetInput = m_currentInput + m_deltaInput;
    if (glm::length(m_targetInput) > 1) m_targetInput = glm::normalize(m_targetInput);
  }
  // The share of the gap closed in a step: 0 freezes the position, 1 jumps to the target.
  const float s = std::clamp(sensitivity(), 0.0f, 1.0f);
  m_currentInput += (m_targetInput - m_currentInput) * s;
  m_previousAcceleration = m_currentAcceleration;
  const glm::vec2 goal = glm::length(m_currentInput) > deadZone
                             ? glm::vec2(m_currentInput.x, -m_currentInput.y)
                             : glm::vec2(0);
  // From 0 towards a goal of -1, the output reads -0.2 after one step and -0.36 after two.
  inputX += (goal.x - inputX) * kOutputShare;
  inputY += (goal.y - inputY) * kOutputShare;
}

void AngleAxisAccelerometer::Describe(engine::Type<AngleAxisAccelerometer>& type) {
  type.Field("threshold", &AngleAxisAccelerometer::threshold, "degrees a step");
}
REGISTER_COMPONENT(AngleAxisAccelerometer, QLDualAxisInputDevice);

void AppleTVRemoteAim::Describe(engine::Type<AppleTVRemoteAim>&) {}
REGISTER_COMPONENT(AppleTVRemoteAim, AngleAxisAccelerometer);

}  // namespace game
