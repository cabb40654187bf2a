/*
 * Steers the vehicle by a point in front of it instead of by torques. Each physics step eases the
 * stick into pitch and yaw amounts, shifts the object sideways by the yaw, places the forward
 * target from both amounts, turns the object towards it and tilts the airframe. Those two amounts
 * are the state shared by all these stages, so input has to be read first. A contact clears part
 * of that state and can shut the stick out for a while.
 */
#include "game/player/flight/player_uber_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/player/controls/control_manager.h"
#include "game/player/flight/aim_stick.h"

namespace game {
namespace {

// Shortest signed turn in degrees, within -180..180, so that easing crosses the 0/360 seam the
// short way. From 350 to 10 the difference is -340, which becomes +20.
float DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return delta;
}

}  // namespace

// The sign is static and shared by all controllers. Without a manager, or with the flag off, it
// keeps the value it last had instead of going back to +1.
void PlayerUberController::OnEnable() {
  ControlManager* manager = ControlManager::instance.TryGet();
  if (useInvertController && manager)
    userInverseControllerOption = manager->PrefersInvertedYAxisForCurrentScheme() ? -1 : 1;
}

void PlayerUberController::Start() {
  m_rigidbody = GetComponent<engine::RigidBody>();
  ResetController();
}

// Puts the target straight ahead, so that a mode which does not recompute it still starts from a
// valid look direction. `previousMovementVector` and the shared inversion sign are left as they
// are.
void PlayerUberController::ResetController() {
  if (debug) engine::log::Debug("The Vehicle Controller {} is resetting", name());
  disableInput = false;
  inputVelocity = 0;
  pitchInputAmount = 0;
  yawInputAmount = 0;
  forwardTargetPos = object().position() + forwardTargetDistance * object().forward();
}

// Polar form gives the stick's own components back: r * sin(theta) is y and r * cos(theta) is x. A
// centred stick has r = 0, so both targets are 0 and the amounts decay instead of stopping at
// once. With stick y 0.5, ratio 1, inversion -1 and t = 0.5, pitch goes 0, -0.25, -0.375 towards
// -0.5.
void PlayerUberController::GetInput() {
  const glm::vec2 stick = AimStick::Read();
  const float theta = std::atan2(stick.y, stick.x);
  const float r = glm::length(stick);
  const float t = std::clamp(forwardTargetInterpolation, 0.0f, 1.0f);
  const glm::vec2 ratio = inputSensitivyRatio();
  const float pitch =
      r * std::sin(theta) * ratio.y * static_cast<float>(userInverseControllerOption);
  const float yaw = r * std::cos(theta) * ratio.x;
  // Each amount follows its own target, so that a pure climb does not also turn.
  pitchInputAmount += (pitch - pitchInputAmount) * t;
  yawInputAmount += (yaw - yawInputAmount) * t;
}

void PlayerUberController::UpdateOrthogonalMovement() {
  const float s = std::clamp(orthogonalMovementInterpolation, 0.0f, 1.0f);
  previousMovementVector.x +=
      (orthogonalMovementFactor * yawInputAmount - previousMovementVector.x) * s;
  previousMovementVector.y += (0 - previousMovementVector.y) * s;
  previousMovementVector.z += (0 - previousMovementVector.z) * s;
  // The threshold gates only the translation. The vector is eased above in either case, so a shift
  // that starts late begins at the value already reached.
  if (yawInputAmount > orthogonalMovementThreshold || yawInputAmount < -orthogonalMovementThreshold)
    object().Translate(previousMovementVector);
}

// Offsets the target along the object's own axes, so a held stick keeps turning it: each new
// heading moves the next target further round.
void PlayerUberController::CalculateLocalSpaceForwardTarget() {
  const engine::SceneObject& self = object();
  forwardTargetPos = self.position() + forwardTargetDistance * self.forward() +
                     yawInputAmount * scaleFactor * self.right() +
                     pitchInputAmount * scaleFactor * self.up();
  // Limits the world height of the target, not of the vehicle. `std::clamp` needs min <= max, and
  // with both at their default of 0 the target is pinned to height 0.
  if (clampForwardTargetPos)
    forwardTargetPos.y =
        std::clamp(forwardTargetPos.y, forwardTargetHeightMin, forwardTargetHeightMax);
}

void PlayerUberController::CalculateWorldSpaceForwardfTarget() {
  const glm::vec3 p = object().position();
  forwardTargetPos = {p.x + scaleFactor * yawInputAmount, p.y + scaleFactor * pitchInputAmount,
                      p.z + forwardTargetDistance};
}

void PlayerUberController::CalculateFixedForwardTarget() {
  forwardTargetPos = object().position() + forwardTargetDistance * object().forward();
}

void PlayerUberController::UpdateForwardTarget() {
  switch (forwardTargetMode) {
    case ForwardTargetModes::LocalSpace:
      CalculateLocalSpaceForwardTarget();
      break;
    case ForwardTargetModes::WorldSpace:
      CalculateWorldSpaceForwardfTarget();
      break;
    case ForwardTargetModes::Fixed:
      CalculateFixedForwardTarget();
      break;
    // `PhysicsStep` does not come here in this mode, but `OnContactEnter` calls without that
    // check; the last target is then used again.
    case ForwardTargetModes::Disabled:
      break;
  }
  _currentForwardTargetVector = forwardTargetPos - object().position();
  currentForwardTargetPos = forwardTargetPos;
  // `OrthogonalOnly` still refreshes the target fields above but leaves the rotation alone.
  if (controllerMode != controllerModes::OrthogonalOnly)
    object().LookAt(currentForwardTargetPos, {0, 1, 0});
}

// Eases only the visual frame, as a child pose on top of the body's rotation; its y angle is kept.
// Full pitch tilts it by 22.5 degrees. With z at 350, full yaw and a maximum of 45, the way to -45
// is -35 degrees, so a step at 0.1 gives 346.5.
void PlayerUberController::ApplyAirframeRoll() {
  engine::SceneObject* frame = AirFrame.TryGet();
  if (!frame) return;
  const glm::vec3 e = frame->localEulerAngles();
  const float u = std::clamp(rollInterpolation, 0.0f, 1.0f);
  frame->SetLocalEulerAngles({e.x + DeltaAngle(e.x, -22.5f * pitchInputAmount) * u, e.y,
                              e.z + DeltaAngle(e.z, -maxRollAngle * yawInputAmount) * u});
}

void PlayerUberController::PhysicsStep() {
  engine::RigidBody* body = m_rigidbody.TryGet();
  // Taken before this step adds its own force, so a contact handler can still see the speed from
  // before the hit.
  if (body) velocityPreviousFrame = body->velocity();
  // While input is disabled the amounts are not eased at all, but hold whatever was last written
  // to them.
  if (!disableInput) GetInput();
  if (controllerMode != controllerModes::LookAtOnly) UpdateOrthogonalMovement();
  if (forwardTargetMode != ForwardTargetModes::Disabled) UpdateForwardTarget();
  ApplyAirframeRoll();
  if (body) body->AddRelativeForce(glm::vec3(0, 0, engineThrust * inputVelocity));
}

// Pitch is cleared before the target is recomputed, so the new target has no climb or dive in it.
// Yaw is cleared only by the routine, which a duration of 0 skips.
void PlayerUberController::OnContactEnter(const engine::Contact&) {
  inputVelocity = 0;
  pitchInputAmount = 0;
  UpdateForwardTarget();
  if (durationOfDisabledInputOnCollision != 0) StartRoutine(TempDisableMovementInput());
}

// Both amounts must be zeroed here, because `GetInput` is what would otherwise bring them back to
// 0, and it does not run until the wait ends.
engine::Routine PlayerUberController::TempDisableMovementInput() {
  pitchInputAmount = 0;
  yawInputAmount = 0;
  disableInput = true;
  co_await engine::Seconds(durationOfDisabledInputOnCollision);
  disableInput = false;
}

void PlayerUberController::Describe(engine::Type<PlayerUberController>& type) {
  type.Field("debug", &PlayerUberController::debug)
      .Field("forwardTargetDistance", &PlayerUberController::forwardTargetDistance)
      .Field("forwardTargetInterpolation", &PlayerUberController::forwardTargetInterpolation)
      .Field("scaleFactor", &PlayerUberController::scaleFactor)
      .Field("clampForwardTargetPos", &PlayerUberController::clampForwardTargetPos)
      .Field("forwardTargetHeightMax", &PlayerUberController::forwardTargetHeightMax)
      .Field("forwardTargetHeightMin", &PlayerUberController::forwardTargetHeightMin)
      .Field("enableDirectMovement", &PlayerUberController::enableDirectMovement)
      .Field("enableLookAt", &PlayerUberController::enableLookAt)
      .Field("forwardTargetMode", &PlayerUberController::forwardTargetMode)
      .Field("controllerMode", &PlayerUberController::controllerMode)
      .Field("enableAirFrameRoll", &PlayerUberController::enableAirFrameRoll)
      .Field("maxRollAngle", &PlayerUberController::maxRollAngle, "degrees")
      .Field("rollInterpolation", &PlayerUberController::rollInterpolation)
      .Field("orthogonalMovementThreshold", &PlayerUberController::orthogonalMovementThreshold)
      .Field("orthogonalMovementFactor", &PlayerUberController::orthogonalMovementFactor)
      .Field("orthogonalMovementInterpolation",
             &PlayerUberController::orthogonalMovementInterpolation)
      .Field("AirFrame", &PlayerUberController::AirFrame)
      .Field("engineThrust", &PlayerUberController::engineThrust, "newtons")
      .Field("velocity", &PlayerUberController::velocity)
      .Field("maxAltitude", &PlayerUberController::maxAltitude)
      .Field("minAltitude", &PlayerUberController::minAltitude)
      .Field("durationOfDisabledInputOnCollision",
             &PlayerUberController::durationOfDisabledInputOnCollision, "seconds")
      .Operation("TempDisableMovementInput", "",
                 [](PlayerUberController& self, const engine::Value&) {
                   // The routine has to be handed to `StartRoutine` to run past its wait, hence
                   // the wrapper; the operation's argument is ignored.
                   self.StartRoutine(self.TempDisableMovementInput());
                 });
}
REGISTER_COMPONENT(PlayerUberController, QLVehicleController);

}  // namespace game
