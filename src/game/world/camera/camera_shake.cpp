/*
 * Runs a shake as two routines side by side: UpdateShake moves the local pose once a frame while
 * the magnitude is above zero, and UpdateShakeAttributes draws new targets until shakeInProgress
 * drops. They share the magnitude, that flag and the two targets. A continuous shake awaits
 * UpdateShake in a loop, with the decay left out while isContinuous is set. Enabling and disabling
 * both pass through ResetComponent, which restores the rest pose and ends the routines.
 */
#include "game/world/camera/camera_shake.h"

#include <algorithm>

#include "engine/math/rotation.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace game {

void CameraShake::Describe(engine::Type<CameraShake>& type) {
  using C = CameraShake;
  type.Field("dynamicShakeMultiplier", &C::dynamicShakeMultiplier)
      .Field("isContinuous", &C::isContinuous)
      .Field("duration", &C::duration, "seconds")
      .Field("frequence", &C::frequence, "per second")
      .Field("lerpValue", &C::lerpValue, "share per frame")
      .Field("maxRotationDeviation", &C::maxRotationDeviation, "degrees")
      .Field("maxPositionOffset", &C::maxPositionOffset, "units")
      .Field("enablePositonShake", &C::enablePositonShake)
      .Field("enableRotationShake", &C::enableRotationShake)
      .Field("originPosition", &C::originPosition, "local")
      .Field("originRotation", &C::originRotation, "local")
      .Field("startMagnitude", &C::startMagnitude)
      .Operation("ShakeOnce", static_cast<void (C::*)()>(&C::ShakeOnce))
      .Operation("ShakeContinuous", static_cast<void (C::*)()>(&C::ShakeContinuous))
      .Operation("StopShake", &C::StopShake)
      .Operation("ResetComponent", &C::ResetComponent);
}
REGISTER_COMPONENT(CameraShake, engine::Component);

void CameraShake::OnCreate() { StoreInitialValues(); }

void CameraShake::OnEnable() { ResetComponent(); }

void CameraShake::OnDisable() {
  StopShake();
  ResetComponent();
}

void CameraShake::StoreInitialValues() {
  _currentMagnitude = startMagnitude;
  // A start magnitude of 2 over 4 seconds loses 0.5 per second; a duration of 0 gives no fall-off
  // instead of a division by zero.
  _currentFallOff = duration != 0 ? startMagnitude / duration : 0.0f;
}

void CameraShake::RestoreInitialValues() { StoreInitialValues(); }

void CameraShake::ResetComponent() {
  object().SetLocalPosition(originPosition);
  object().SetLocalRotation(originRotation);
  // A routine that is stopped from outside does not reach the line that clears this flag, and a
  // flag left set would block the next start.
  shakeInProgress = false;
  StoreInitialValues();
  StopAllRoutines();
}

void CameraShake::ShakeOnce() {
  if (!shakeInProgress) StartRoutine(UpdateShake());
}

void CameraShake::ShakeOnce(float newMagnitude, float newDuration) {
  // Clears isContinuous, so that a running shake starts to decay; the fall-off it sets is replaced
  // below.
  if (shakeInProgress) StopShake();
  // Enabling has to come before the new values, because OnEnable resets magnitude and fall-off to
  // the initial ones.
  if (!enabled()) SetEnabled(true);
  dynamicShakeMultiplier = 1;
  _currentMagnitude = newMagnitude;
  // A magnitude of 3 over 0.5 seconds falls by 6 per second. With a duration of 0 the magnitude
  // itself is the rate, so the shake lasts about a second.
  _currentFallOff = newDuration != 0 ? newMagnitude / newDuration : newMagnitude;
  ShakeOnce();
}

void CameraShake::ShakeContinuous(float newMagnitude) {
  startMagnitude = newMagnitude;
  ShakeContinuous();
}

void CameraShake::ShakeContinuous() {
  if (!enabled()) SetEnabled(true);
  isContinuous = true;
  if (!shakeInProgress) StartRoutine(UpdateContinuousShake());
}

void CameraShake::StopShake() {
  isContinuous = false;
  _currentFallOff = duration;
}

engine::Routine CameraShake::UpdateShake() {
  // Must be set before the second routine starts, since that one loops on this flag.
  shakeInProgress = true;
  StartRoutine(UpdateShakeAttributes());
  while (_currentMagnitude > 0) {
    ShakeStep();
    co_await engine::NextFrame();
  }
  shakeInProgress = false;
  co_await engine::NextFrame();
}

void CameraShake::ShakeStep() {
  engine::SceneObject& self = object();
  const float dt = engine::Time::frameTime();
  if (enablePositonShake) {
    const glm::vec3 at = self.localPosition();
    const float k = std::clamp(lerpValue, 0.0f, 1.0f);
    self.SetLocalPosition(originPosition + at + (positionShake * dynamicShakeMultiplier - at) * k);
  }
  if (enableRotationShake) {
    const glm::quat target = originRotation * rotationShake;
    const glm::quat from = self.localRotation();
    const float remaining = engine::Angle(from, target);
    // The turn has a speed limit: a deviation of 2 degrees at a frequence of 5 allows 10 degrees
    // per second, or about 0.17 in a frame of 1/60 second.
    const float step = dt * maxRotationDeviation * frequence;
    // Within one step of the target the rotation snaps to it, so the slerp share stays below 1 and
    // the divisor is never zero.
    self.SetLocalRotation(remaining <= step || remaining == 0
                              ? target
                              : engine::Slerp(from, target, step / remaining));
  }
  if (!isContinuous) _currentMagnitude -= dt * _currentFallOff;
}

engine::Routine CameraShake::UpdateShakeAttributes() {
  engine::Random& random = engine::World::Get().random();
  while (shakeInProgress) {
    // A frequence of 5 waits 0.2 seconds. At 0 or below there is no wait, and the NextFrame at the
    // end of the loop keeps the routine from spinning.
    co_await engine::Seconds(frequence > 0 ? 1.0f / frequence : 0.0f);
    if (enableRotationShake) {
      const float scale = _currentMagnitude * dynamicShakeMultiplier;
      const float x = random.Range(-maxRotationDeviation, maxRotationDeviation) * scale;
      const float y = random.Range(-maxRotationDeviation, maxRotationDeviation) * scale;
      const float z = random.Range(-maxRotationDeviation, maxRotationDeviation) * scale;
      rotationShake = engine::FromEuler({x, y, z});
    }
    if (enablePositonShake) {
      const glm::vec3 u = random.InsideUnitSphere();
      // The multiplier is left out here because ShakeStep applies it to the position each frame;
      // the rotation target above already contains it.
      const float reach = maxPositionOffset * _currentMagnitude;
      positionShake = {originPosition.x + u.x * reach, originPosition.y + u.y * reach, 0};
    }
    co_await engine::NextFrame();
  }
}

engine::Routine CameraShake::UpdateContinuousShake() {
  while (isContinuous) {
    engine::log::Debug("UpdateContinuousShake");
    co_await UpdateShake();
    // The shake that just ended has run the magnitude down, so it is refilled for the next start.
    StoreInitialValues();
  }
}

}  // namespace game
