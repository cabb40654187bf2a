/*
 * Turns the active preset into a body velocity and a rotation on each physics step. PhysicsStep
 * drives it: it works out the rig's own velocity, turns the rig, mixes in any handed-over velocity
 * and gives the result to the rigid body, or backs away from an exploding vehicle instead.
 * SetCameraPos changes the index and the goals, and the step methods then ease the running
 * offsets, height and aim point toward them. PhysicsStep waits for isReady, and ReadyRig clears
 * the motion, finds the vehicle and places the rig before it starts that wait.
 */
#include "game/world/camera/follow_camera_script.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/vectors.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/core/config/game_events.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/player_script.h"
#include "game/world/camera/low_altitude_camera_shake.h"

namespace game {

namespace {

constexpr float kBackAwaySpeed = 220;       // units per second from a wreck
constexpr float kBackAwayClearance = 2200;  // times the step time: 10 steps at that speed
// The share shrinks by a factor on each step and would approach zero without a clear end, so it is
// cut off here.
constexpr float kBlendEndsBelow = 0.1f;
constexpr float kHighestTarget = 2147483648.0f;
constexpr glm::vec3 kWorldUp{0, 1, 0};

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Takes out the part of forward that lies along up, which must have unit length. The result is not
// normalized: it shrinks toward zero as forward nears the vertical.
glm::vec3 Horizontal(glm::vec3 forward, glm::vec3 up) {
  return forward - up * glm::dot(up, forward);
}

// Unsigned, 0 to 180 degrees. A zero vector gives 0, which covers the first step after a reset,
// when there is no previous direction. The clamp keeps rounding from pushing the cosine past 1,
// where acos returns NaN.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-15f) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

bool UnderControl(const PlayerVehicle& vehicle) {
  return vehicle.inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
}

}  // namespace

void FollowCameraScript::Describe(engine::Type<FollowCameraScript>& type) {
  using C = FollowCameraScript;
  type.Field("state", &C::state)
      .Field("objectToFollow", &C::objectToFollow)
      .Field("lockCameraPosition", &C::lockCameraPosition)
      .Field("lockCameraRotation", &C::lockCameraRotation)
      .Field("useDynamicOffset", &C::useDynamicOffset)
      .Field("positions", &C::positions, "presets; 0 is the default")
      .Field("cameraPosTween", &C::cameraPosTween, "per step")
      .Field("velocityInputThreshold", &C::velocityInputThreshold)
      .Field("pitchInputThreshold", &C::pitchInputThreshold)
      .Field("cameraAimOffsetPosition", &C::cameraAimOffsetPosition)
      .Field("forceUpdate", &C::forceUpdate)
      .Operation("SetCameraPos_Zero", &C::SetCameraPos_Zero)
      .Operation("SetCameraPos_ZOne", &C::SetCameraPos_ZOne);
}
REGISTER_COMPONENT(FollowCameraScript, CameraRig);

void FollowCameraScript::OnCreate() { m_rigidbody = GetComponent<engine::RigidBody>(); }

void FollowCameraScript::OnEnable() {
  CameraRig::OnEnable();
  GameEvents::InGameUI::OnChangeCameraPos.Add(this, &FollowCameraScript::OnChangeCameraPos);
}

void FollowCameraScript::OnDisable() {
  GameEvents::InGameUI::OnChangeCameraPos.Remove(this, &FollowCameraScript::OnChangeCameraPos);
}

const FollowCameraPos& FollowCameraScript::PresetAt(int index) const {
  // Static, so the returned reference stays valid. An index out of range, or an empty list, gives
  // this all-zero preset, whose distanceInterpolation of 0 holds the rig in place unless
  // lockCameraPosition is set.
  static const FollowCameraPos kNoPreset;
  if (index < 0 || index >= static_cast<int>(positions.size())) return kNoPreset;
  return positions[index];
}

void FollowCameraScript::ReadyRig() {
  if (!object().activeSelf()) object().SetActive(true);
  ResetRigInducedMovement();
  if (engine::Camera* own = camera.TryGet()) own->object().SetActive(true);
  if (LowAltitudeCameraShake* shake = GetComponent<LowAltitudeCameraShake>())
    shake->ResetComponent();
  // Has to come before ResetCameraPosition, which does not move the rig while nothing is followed.
  FindObjectToFollow();
  ResetCameraPosition();
  StartRoutine(FakeRigReadyWait());
}

void FollowCameraScript::ResetCameraRig(bool movement, bool position, bool rotation) {
  if (movement) ResetRigInducedMovement();
  if (position) ResetCameraPosition();
  if (rotation) ResetCameraRotation();
}

// Callers pass a zero velocity; the following makes no use of it.
void FollowCameraScript::MoveCameraToPosition(glm::vec3 customPosition, glm::quat customRotation,
                                              glm::vec3) {
  object().SetPositionAndRotation(customPosition, customRotation);
  // The bank built up before the jump must not carry over into the new pose.
  m_currentTilt = 0;
}

// Starts with the external velocity at full share. PhysicsStep lowers the share only on steps that
// follow the vehicle; until then the body keeps the handed-over velocity in full. A duration of 0
// drops it on the first following step.
void FollowCameraScript::AddExternalMovement(glm::vec3 velocity, float duration) {
  m_externalVelocity = velocity;
  m_interpolationDuration = duration;
  state = State::BlendingExternalInput;
  m_currentExternalMovementInterpolation = 1;
}

// With tween the offset bounds keep their present values and ease toward the preset in the physics
// steps; without it they jump. The aim point is eased in both cases, since only its target is set
// here. The index is stored unchecked, and PresetAt deals with one out of range.
void FollowCameraScript::SetCameraPos(int index, bool tween) {
  engine::log::Info("SetCameraPos: {} Tween: {}", index, tween ? "True" : "False");
  const FollowCameraPos& preset = PresetAt(index);
  targetLookAtPos = preset.lookAtPos;
  currentCamearPosTweenValue = 0;
  if (!tween) {
    currentMinOffset = preset.minOffset;
    currentMaxOffset = preset.maxOffset;
    currentCamearPosTweenValue = 1;
  }
  currentPosIndex = index;
}

void FollowCameraScript::OnChangeCameraPos(int index) {
  const PlayerVehicle* vehicle = m_currentPlayerVehicle.TryGet();
  if (!vehicle || !UnderControl(*vehicle)) return;
  // -1 asks for the next preset. With three presets and index 2 active it becomes 3, which equals
  // the size and wraps to 0.
  if (index == -1) index = currentPosIndex + 1;
  if (index == static_cast<int>(positions.size())) index = 0;
  SetCameraPos(index, true);
}

void FollowCameraScript::FindObjectToFollow() {
  m_currentPlayerVehicle = PlayerScript::CurrentPlayerVehicle();
  // An object set beforehand is kept. The vehicle reference above is renewed on each call, because
  // the vehicle's state steers PhysicsStep even when another object is followed.
  if (!objectToFollow) {
    if (PlayerVehicle* vehicle = m_currentPlayerVehicle.TryGet())
      objectToFollow = &vehicle->object();
  }
}

void FollowCameraScript::ResetRigInducedMovement() {
  m_currentTilt = 0;
  m_cameraDynamicOffset = glm::vec3(0);
  m_previous2DDirection = glm::vec3(0);
  m_externalVelocity = glm::vec3(0);
  m_currentExternalMovementInterpolation = 0;
  m_interpolationDuration = 0;
  // The bounds and the height floor are taken over at once, so that no blend from earlier values
  // runs on after the reset.
  const FollowCameraPos& preset = Preset();
  currentMinOffset = preset.minOffset;
  currentMaxOffset = preset.maxOffset;
  currentMinHeight = preset.clampMinHeight;
}

void FollowCameraScript::ResetCameraPosition() {
  // Selects preset 0 first, because Preset() below reads the index it sets.
  SetCameraPos(0, false);
  const engine::SceneObject* followed = objectToFollow.TryGet();
  if (followed) {
    object().SetPosition(CalculateWouldBeFixedCameraPosition(Preset().offsetPosition, false));
    object().LookAt(followed->position(), followed->up());
  }
  if (engine::Camera* own = camera.TryGet()) own->object().SetLocalPosition(glm::vec3(0));
  if (engine::SceneObject* carrier = mount.TryGet()) carrier->SetLocalPosition(glm::vec3(0));
}

void FollowCameraScript::ResetCameraRotation() {
  m_previous2DDirection = Horizontal(object().forward(), kWorldUp);
  m_currentTilt = 0;
  if (const engine::SceneObject* followed = objectToFollow.TryGet())
    object().LookAt(followed->TransformPoint(cameraAimOffsetPosition), kWorldUp);
}

glm::vec3 FollowCameraScript::CalculateWouldBeFixedCameraPosition(glm::vec3 offset, bool) const {
  const engine::SceneObject* followed = objectToFollow.TryGet();
  // With nothing followed the rig's own position is returned, so a caller that moves there stays
  // put.
  return followed ? followed->TransformPoint(offset) : object().position();
}

void FollowCameraScript::ReturnToDefaultPresetOnHardInput(const PlayerVehicle& vehicle) {
  if (currentPosIndex == 0 || !UnderControl(vehicle) || vehicle._vehicleControllers.empty()) return;
  const QLVehicleController* controller = vehicle._vehicleControllers.front().TryGet();
  if (!controller) return;
  // Velocity input counts forward only, pitch both ways: with the default thresholds a pitch of
  // -0.3 returns to preset 0, a velocity input of -1 does not.
  if (controller->inputVelocity > velocityInputThreshold ||
      std::abs(controller->pitchInputAmount) > pitchInputThreshold)
    SetCameraPos(0, true);
}

void FollowCameraScript::PhysicsStep() {
  if (!isReady) return;
  glm::vec3 velocity(0);
  PlayerVehicle* vehicle = m_currentPlayerVehicle.TryGet();
  if (vehicle) ReturnToDefaultPresetOnHardInput(*vehicle);
  if (objectToFollow && vehicle) {
    const bool underControl = UnderControl(*vehicle);
    // Forced following ends on the step in which the player gains control; from then on the
    // vehicle's state alone decides, until forceUpdate is set again.
    if (underControl && m_previousState != VechicleStateInGameSubstates::UnderPlayerControl)
      forceUpdate = false;
    if ((underControl && vehicle->vehicleState == VehicleState::InGame) || forceUpdate) {
      velocity = CalculateRigBasedVelocity();
      CalculateRigBasedRotation();
      if (state == State::BlendingExternalInput) {
        // Exponential decay: with a step of 0.02 s and a duration of 1 s the share is multiplied
        // by 0.98 per step and falls below 0.1 after 114 steps, about 2.3 s. So the duration sets
        // the pace and is not the time at which the blend ends. A zero duration is caught before
        // the division.
        m_currentExternalMovementInterpolation =
            m_interpolationDuration == 0
                ? 0.0f
                : m_currentExternalMovementInterpolation *
                      (1 - Clamp01(engine::Time::physicsStepTime() / m_interpolationDuration));
      }
    }
    if (vehicle->vehicleState == VehicleState::Exploading) {
      PlayerExplodingUpdate();
    } else {
      // Checked before the mix, so the step that ends the blend already runs on the rig's own
      // velocity alone.
      if (state == State::BlendingExternalInput &&
          m_currentExternalMovementInterpolation < kBlendEndsBelow) {
        state = State::Following;
        m_currentExternalMovementInterpolation = 0;
      }
      // At a share of 0.25, an own speed of 40 and an external speed of 80 along the same line
      // give 50.
      const float blend = m_currentExternalMovementInterpolation;
      if (engine::RigidBody* body = m_rigidbody.TryGet())
        body->SetVelocity(velocity * (1 - blend) + m_externalVelocity * blend);
    }
  }
  // Stored last and also on steps that did not follow, so that the test for newly gained control
  // compares with the step just before.
  if (vehicle) m_previousState = vehicle->inGameStateSubState;
}

glm::vec3 FollowCameraScript::CalculateRigBasedVelocity() {
  const FollowCameraPos& preset = Preset();
  const engine::SceneObject& followed = *objectToFollow;
  // A share per step, not scaled by time: at 0.05 about half the difference is left after 14
  // steps, so another physics rate changes the pace.
  const float k = Clamp01(cameraPosTween);
  const float dt = engine::Time::physicsStepTime();
  currentMinOffset += (preset.minOffset - currentMinOffset) * k;
  currentMaxOffset += (preset.maxOffset - currentMaxOffset) * k;
  currentMinHeight += (preset.clampMinHeight - currentMinHeight) * k;
  currentCamearPosTweenValue += (1 - currentCamearPosTweenValue) * k;

  const glm::vec3 rig = object().position();
  const glm::vec3 fixed = CalculateWouldBeFixedCameraPosition(preset.offsetPosition, false);
  // Right after a tweened change the target lies close to the rig and moves out to the fixed place
  // as the tween value nears 1, which softens the start.
  glm::vec3 target = rig + (fixed - rig) * Clamp01(currentCamearPosTweenValue);
  if (useDynamicOffset) {
    const glm::vec3 d = followed.InverseTransformPoint(followed.position() - rig);
    m_cameraDynamicOffset = {std::clamp(d.x, currentMinOffset.x, currentMaxOffset.x),
                             std::clamp(d.y / 6, currentMinOffset.y, currentMaxOffset.y),
                             std::clamp(d.z, currentMinOffset.z, currentMaxOffset.z)};
    target += followed.TransformVector(m_cameraDynamicOffset);
  } else {
    // Height is eased here and once more with the whole delta below: at a distanceInterpolation of
    // 0.1 the rig closes 10% of the gap sideways but 1% of it in height per step, unless the
    // position is locked.
    target.y = rig.y + (target.y - rig.y) * Clamp01(preset.distanceInterpolation);
  }
  // Applied after the offsets, so neither of them can take the target below the height floor.
  target.y = std::clamp(target.y, currentMinHeight, kHighestTarget);
  // Takes off the distance the external velocity covers in this step, as PhysicsStep adds that
  // velocity itself.
  glm::vec3 delta = target - rig - m_externalVelocity * m_currentExternalMovementInterpolation * dt;
  if (!lockCameraPosition) delta *= preset.distanceInterpolation;
  // The speed that covers delta in exactly one step: 0.5 units at 0.02 s gives 25 units per
  // second. The step time must not be zero.
  return delta / dt;
}

void FollowCameraScript::CalculateRigBasedRotation() {
  const engine::SceneObject& followed = *objectToFollow;
  if (lockCameraRotation) {
    object().SetRotation(followed.rotation());
    return;
  }
  const FollowCameraPos& preset = Preset();
  const glm::vec3 up = object().up();
  // On the horizontal plane, so that climbing and diving do not count as turning.
  const glm::vec3 flat = Horizontal(object().forward(), kWorldUp);
  // Compared with the direction of the last step, so this is the turn per step in degrees.
  const float angle = AngleBetween(flat, m_previous2DDirection);
  // The cross product gives the unsigned angle its side. Swapping its operands would bank the rig
  // the other way.
  const float turn = glm::dot(glm::cross(flat, m_previous2DDirection), up);
  const float sign = turn > 0 ? 1.0f : (turn < 0 ? -1.0f : 0.0f);
  // Brings the difference into -180 to 180 so that the tilt takes the short way round: 350 becomes
  // -10 and -190 becomes 170.
  float remaining = std::fmod(angle * sign - m_currentTilt, 360.0f);
  if (remaining < 0) remaining += 360;
  if (remaining > 180) remaining -= 360;
  // The tilt follows the turn rate and dies out in straight flight. In a steady turn of 2 degrees
  // per step with an interpolation of 0.1 it goes 0.2, 0.38 and on toward 2; a tiltFactor of 5
  // makes that a bank of 10 degrees.
  m_currentTilt += remaining * Clamp01(preset.rotationInterpolation);

  glm::vec3 bankedUp = kWorldUp;
  // Looking straight up or down leaves no horizontal direction to normalize or bank around, so
  // world up stays.
  if (glm::length(flat) > 1e-5f)
    bankedUp =
        engine::AngleAxis(preset.tiltFactor * m_currentTilt, glm::normalize(flat)) * kWorldUp;
  cameraAimOffsetPosition += (targetLookAtPos - cameraAimOffsetPosition) * Clamp01(cameraPosTween);
  object().LookAt(followed.TransformPoint(cameraAimOffsetPosition), bankedUp);
  m_previous2DDirection = flat;
}

// Backs away from the wreck while the way behind is clear, keeping it in view.
void FollowCameraScript::PlayerExplodingUpdate() {
  const glm::vec3 back = -object().forward();
  // At a step of 0.02 s the ray reaches 44 units, while one step of backing away covers 4.4.
  if (engine::Physics::Raycast(object().position(), back,
                               kBackAwayClearance * engine::Time::physicsStepTime()))
    return;
  if (engine::RigidBody* body = m_rigidbody.TryGet()) body->SetVelocity(back * kBackAwaySpeed);
  const PlayerVehicle* vehicle = m_currentPlayerVehicle.TryGet();
  if (const engine::SceneObject* wreck =
          vehicle ? vehicle->explosionWhenDestroyedInstance.TryGet() : nullptr)
    object().LookAt(wreck->position(), kWorldUp);
}

}  // namespace game
