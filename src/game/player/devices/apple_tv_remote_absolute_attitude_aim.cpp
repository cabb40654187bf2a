/*
 * Builds a two-axis stick from frame-to-frame changes in the remote's attitude. Update passes the
 * attitude and the submit button to Track, which adds the smoothed change to a running position,
 * or draws that position back to the middle while calibrating. WriteOutput then maps the
 * three-part position to the two outputs by mode. Calibration only watches for the middle to be
 * reached, so it relies on Track running each frame.
 */
#include "game/player/devices/apple_tv_remote_absolute_attitude_aim.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/player/controls/control_manager.h"
#include "game/player/devices/motion_sensors.h"

namespace game {

namespace {
// Calibration ends once the stick is this close (squared) to the middle.
constexpr float kCalibratedSquared = 0.0005f;
constexpr glm::vec3 kForward{0, 0, 1};

// The signed shorter way round the circle, so crossing 0 causes no jump: 350 to 10 gives 20, and
// 10 to 350 gives -20.
float ShortestDegrees(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d < 0) d += 360;
  return d > 180 ? d - 360 : d;
}
}  // namespace

void AppleTVRemoteAbsoluteAttitudeAim::OnEnable() {
  QLDualAxisInputDevice::OnEnable();
  // Turns made while the device was disabled are not counted as one large step.
  m_prevAttitude = MotionSensors::attitudeDegrees();
}

void AppleTVRemoteAbsoluteAttitudeAim::Initialize() {
  QLDualAxisInputDevice::Initialize();
  m_isAvailable = true;
}

void AppleTVRemoteAbsoluteAttitudeAim::Update() {
  const ControlManager* controls = ControlManager::instance.TryGet();
  Track(MotionSensors::attitudeDegrees(), controls && controls->IsSubmitPressed());
}

void AppleTVRemoteAbsoluteAttitudeAim::Track(glm::vec3 attitude, bool submitPressed) {
  if (calibrateWithSubmit && !calibrationInProgress && submitPressed) Calibrate();
  if (calibrationInProgress) {
    // Each frame removes this share of what remains, so the approach slows near the middle and
    // kCalibratedSquared, not the duration, decides when it ends.
    const float t = std::clamp(engine::Time::frameTime() / calibrationDuration, 0.0f, 1.0f);
    m_currentInput += (glm::vec3(0) - m_currentInput) * t;
  } else {
    const glm::vec3 d(ShortestDegrees(m_prevAttitude.x, attitude.x),
                      ShortestDegrees(m_prevAttitude.y, attitude.y),
                      ShortestDegrees(m_prevAttitude.z, attitude.z));
    const glm::vec3 n = -d / maxDeviationDegrees;
    // Averaging with the last frame spreads a turn over two. With maxDeviationDegrees at 30, a
    // lone 3-degree turn has a size of 0.1, giving steps of 0.05 in two frames, each halved when
    // added: 0.05 in all, unless maxDelta caps a step.
    glm::vec3 step = (m_previousDeltaInput + n) * 0.5f;
    if (glm::length(step) > maxDelta) step = glm::normalize(step) * maxDelta;
    m_currentInput += step * 0.5f;
    m_previousDeltaInput = n;
  }
  WriteOutput();
  // Updated during calibration too, so movement made then is not applied when it ends.
  m_prevAttitude = attitude;
}

void AppleTVRemoteAbsoluteAttitudeAim::WriteOutput() {
  const glm::vec3 v = m_currentInput;
  switch (mode) {
    case Mode::TwoComponent:
      inputX = -v.z;
      inputY = -v.y;
      break;
    case Mode::BlendTwist:
      inputX = 0.25f * v.x - 0.75f * v.z;
      inputY = -v.y;
      break;
    case Mode::ProjectAllAxis: {
      // Removing the forward part leaves x and y: (0.2, 0.1, 0.5) gives outputs 0.2 and -0.1.
      const glm::vec3 p = v - kForward * glm::dot(v, kForward);
      inputX = p.x;
      inputY = -p.y;
      break;
    }
  }
}

void AppleTVRemoteAbsoluteAttitudeAim::Calibrate() {
  if (object().active()) StartRoutine(Calibration());
}

engine::Routine AppleTVRemoteAbsoluteAttitudeAim::Calibration() {
  calibrationInProgress = true;
  while (glm::dot(m_currentInput, m_currentInput) > kCalibratedSquared)
    co_await engine::NextFrame();
  ResetInputDevice();
  calibrationInProgress = false;
}

void AppleTVRemoteAbsoluteAttitudeAim::ResetInputDevice() {
  QLDualAxisInputDevice::ResetInputDevice();
  m_prevAttitude = MotionSensors::attitudeDegrees();
  m_previousDeltaInput = glm::vec3(0);
  m_currentInput = glm::vec3(0);
  // Runs after the position is cleared, so the outputs match it in the current mode.
  WriteOutput();
}

void AppleTVRemoteAbsoluteAttitudeAim::Describe(
    engine::Type<AppleTVRemoteAbsoluteAttitudeAim>& type) {
  type.Field("calibrateWithSubmit", &AppleTVRemoteAbsoluteAttitudeAim::calibrateWithSubmit)
      .Field("maxDeviationDegrees", &AppleTVRemoteAbsoluteAttitudeAim::maxDeviationDegrees)
      .Field("maxDelta", &AppleTVRemoteAbsoluteAttitudeAim::maxDelta)
      .Field("calibrationDuration", &AppleTVRemoteAbsoluteAttitudeAim::calibrationDuration,
             "seconds")
      .Field("mode", &AppleTVRemoteAbsoluteAttitudeAim::mode)
      .Operation("Calibrate", &AppleTVRemoteAbsoluteAttitudeAim::Calibrate);
}
REGISTER_COMPONENT(AppleTVRemoteAbsoluteAttitudeAim, QLDualAxisInputDevice);

}  // namespace game
