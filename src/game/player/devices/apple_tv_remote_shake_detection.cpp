/*
 * Counts sudden changes of acceleration and sends a message when enough of them follow each other
 * in time. Track detects jolts each frame, while the InProgress routine watches the count and the
 * time since the last jolt, and ends the attempt by completing or aborting it. The state field
 * joins the two: in Idle a jolt starts an attempt, in InProgress it adds to one, and in CoolDown
 * it is ignored.
 */
#include "game/player/devices/apple_tv_remote_shake_detection.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/player/devices/motion_sensors.h"

namespace game {

namespace {
float Now() { return static_cast<float>(engine::Time::gameTime()); }
}  // namespace

void AppleTVRemoteShakeDetection::OnEnable() {
  if (state != State::Idle) AbortShake();
}

void AppleTVRemoteShakeDetection::Update() { Track(MotionSensors::acceleration()); }

void AppleTVRemoteShakeDetection::Track(glm::vec3 acceleration) {
  m_currentAttitude = acceleration;
  const glm::vec3 change = m_currentAttitude - m_prevAttitude;
  // The squared length is compared, which spares a root: at 0.9, a change of 1 g counts (1.0) and
  // one of 0.9 g does not (0.81).
  if (state != State::CoolDown && glm::dot(change, change) > shakeThreshold &&
      Now() - lastShakeTime > minInterval) {
    if (state == State::InProgress)
      UpdateShakeCount();
    else if (state == State::Idle)
      StartShake();
  }
  m_prevAttitude = m_currentAttitude;
}

void AppleTVRemoteShakeDetection::StartShake() {
  state = State::InProgress;
  // The starting jolt counts as the first. Its time is stamped before the routine starts, or the
  // routine could see an old lastShakeTime and abort at once.
  UpdateShakeCount();
  StartRoutine(InProgress());
}

void AppleTVRemoteShakeDetection::UpdateShakeCount() {
  ++currentShakeCount;
  lastShakeTime = Now();
}

void AppleTVRemoteShakeDetection::AbortShake() {
  StopAllRoutines();
  GoToIdleState();
}

void AppleTVRemoteShakeDetection::GoToIdleState() {
  state = State::Idle;
  currentShakeCount = 0;
}

engine::Routine AppleTVRemoteShakeDetection::InProgress() {
  while (state == State::InProgress) {
    if (currentShakeCount >= requiredShakeCount) {
      ShakeCompleted();
    } else if (Now() - lastShakeTime > maxInterval) {
      AbortShake();
      // Leaves at once, since AbortShake has just stopped the component's routines and reset the
      // state.
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void AppleTVRemoteShakeDetection::ShakeCompleted() {
  // Leaving InProgress before the message goes out ends the routine's loop at its next check and
  // keeps further jolts from being counted.
  state = State::Executing;
  if (engine::SceneObject* target = messageTarget.TryGet(); target && !message.empty())
    target->Send(message);
  StartRoutine(CoolDown());
}

engine::Routine AppleTVRemoteShakeDetection::CoolDown() {
  state = State::CoolDown;
  co_await engine::Seconds(coolDownTime);
  GoToIdleState();
}

void AppleTVRemoteShakeDetection::Describe(engine::Type<AppleTVRemoteShakeDetection>& type) {
  type.Field("shakeThreshold", &AppleTVRemoteShakeDetection::shakeThreshold)
      .Field("requiredShakeCount", &AppleTVRemoteShakeDetection::requiredShakeCount)
      .Field("maxInterval", &AppleTVRemoteShakeDetection::maxInterval, "seconds")
      .Field("minInterval", &AppleTVRemoteShakeDetection::minInterval, "seconds")
      .Field("coolDownTime", &AppleTVRemoteShakeDetection::coolDownTime, "seconds")
      .Field("message", &AppleTVRemoteShakeDetection::message)
      .Field("messageTarget", &AppleTVRemoteShakeDetection::messageTarget);
}
REGISTER_COMPONENT(AppleTVRemoteShakeDetection, engine::Component);

}  // namespace game
