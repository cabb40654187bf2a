/*
 * Turns the selected control scheme's sticks into forces, a heading and a visible lean of the
 * airframe, once per physics step. Setup binds the devices when the component is enabled and again
 * when the control manager reports a change. Each step then smooths the aim input, runs the
 * sideways and evasive controllers, moves the forward target, leans the airframe and pushes the
 * body along its nose. The mute flags switch these inputs off separately and are shared by the
 * collision pause, MuteInput and ResetController.
 */
#include "game/player/flight/player_forward_follow_script.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/contact.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/enemies/aircraft/subtle_flying_movement.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/controls/ql_single_axis_input_device.h"
#include "game/player/flight/directional_constraint.h"
#include "game/player/vehicle/kinematic_switch.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/external_thrust_source.h"

namespace game {
namespace {

// Null both without a control manager and without a selected scheme, so callers need a single
// check.
ControlScheme* SelectedScheme() {
  ControlManager* manager = ControlManager::instance.TryGet();
  return manager ? manager->selectedControlScheme.TryGet() : nullptr;
}

// The signed difference from `from` to `to`, wrapped into -180..180 degrees.
float DeltaAngle(float from, float to) {
  // fmod keeps the sign of its first argument and stays within one turn, so one correction is
  // enough: from 350 to 10 gives -340, then 20.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return delta;
}

// Zero counts as positive. Where a centred sideways stick thereby disagrees with the turn, its own
// share of the roll is zero, so the choice has no effect.
bool Positive(float value) { return value >= 0; }

// How the airframe leans, in degrees. These give the flying its feel and are kept as tuned; the
// roll limit itself is the authored `maxRollAngle`. Nose tilt per unit of velocity input: pushed
// forward, the helicopter dips its nose.
constexpr float kPitchPerVelocityInput = 7.5f;
// A sideways (evasive) stick rolls the airframe by this many roll limits per unit of input.
constexpr float kEvasiveRollPerInput = 2;
// Of that roll, this share is added when it leans the way the turn already leans ...
constexpr float kEvasiveRollWithTurn = 0.5f;
// ... and this share taken away when it leans against it, so that a hard turn stays readable.
constexpr float kEvasiveRollAgainstTurn = 0.1f;
// The aeroplane mode rolls much harder on the sideways stick: its wings bank into the slide.
constexpr float kAirplaneRollPerInput = -15;
// Share of the remaining way the hover wobble fades in or out each step (about a second).
constexpr float kWobbleEasing = 0.05f;

// Near the sea the engine is held back and the helicopter lifted, within this height band.
constexpr float kLowAltitudeBand = 20;
// The lift shrinks by this share of the height of the player object that carries the vehicle.
constexpr float kLiftLossPerParentHeight = 0.05f;
// The share of the engine's thrust that the low-altitude penalty may take away at most.
constexpr float kMostThrustPenalty = 0.95f;

}  // namespace

// The early return keeps the collision mode recorded at the first successful fetch; SetIsKinematic
// hands that mode on at every later switch.
void PlayerForwardFollowScript::TakeRigidBody() {
  if (m_rigidbody) return;
  m_rigidbody = GetComponent<engine::RigidBody>();
  if (engine::RigidBody* body = m_rigidbody.TryGet())
    m_rigidBodyCollisionDetectionMode = body->collisionDetection;
}

void PlayerForwardFollowScript::OnCreate() {
  TakeRigidBody();
  m_playerVehicle = GetComponent<PlayerVehicle>();
  if (PlayerVehicle* vehicle = m_playerVehicle.TryGet()) _airFrame = vehicle->airFrame;
  engine::SceneObject* self = &object();
  // The controllers get this object as owner only where none is set, so an owner assigned
  // beforehand is kept.
  if (!forwardTargetController.owner()) {
    forwardTargetController.SetOwner(self);
    if (DirectionalConstraint* constraint =
            forwardTargetController.forwardTargetConstraint.TryGet())
      constraint->owner = self;
  }
  if (!orthogonalMovementController.owner) orthogonalMovementController.owner = self;
  if (!evasiveMovementController.owner()) evasiveMovementController.SetOwner(self);
  if (!velocityController._owner) velocityController._owner = self;
}

void PlayerForwardFollowScript::OnEnable() {
  Setup();
  ControlManager::OnControlManagerUpdated.Add(this,
                                              &PlayerForwardFollowScript::OnControlManagerUpdated);
}

void PlayerForwardFollowScript::OnDisable() {
  ControlManager::OnControlManagerUpdated.Remove(
      this, &PlayerForwardFollowScript::OnControlManagerUpdated);
}

// `initialized` is set last, so ResetInputDevices, called through ResetController, still sees it
// unset and binds the devices itself before resetting them.
void PlayerForwardFollowScript::Start() {
  BindInputDevices();
  ResetController();
  initialized = true;
}

void PlayerForwardFollowScript::Setup() {
  // The two enable flags are only switched on here, never off: in LookAtOnly mode
  // `enableDirectMovement` keeps whatever value it had.
  if (controllerMode != controllerModes::LookAtOnly) enableDirectMovement = true;
  if (controllerMode != controllerModes::OrthogonalOnly) {
    enableLookAt = true;
    forwardTargetController.Reset();
    // The constraint found by the reset follows this vehicle.
    if (DirectionalConstraint* constraint =
            forwardTargetController.forwardTargetConstraint.TryGet())
      if (!constraint->owner) constraint->owner = &object();
  }
  ControlManager* manager = ControlManager::instance.TryGet();
  // The sign multiplies the pitch in GetAimInput. Without a manager, or with the option off, it
  // keeps its earlier value.
  if (useInvertController && manager)
    userInverseControllerOption = manager->PrefersInvertedYAxisForCurrentScheme() ? -1 : 1;
  BindInputDevices();
  PrepareInputDevices();
}

void PlayerForwardFollowScript::BindInputDevices() {
  ControlScheme* scheme = SelectedScheme();
  // Without a scheme all three devices are cleared rather than left on the old ones. GetAimInput
  // and GetRoutedInput read a missing device as a centred stick, so the step can still run.
  m_aimInputDevice = scheme ? scheme->aimInputDevice : nullptr;
  m_adhocInputDevice = scheme ? scheme->adhocInputDevice : nullptr;
  m_velocityInputDevice = scheme ? scheme->velocityInputDevice : nullptr;
  if (!m_aimInputDevice || !m_adhocInputDevice || !m_velocityInputDevice)
    engine::log::Error("FetchInputDevices Failed");
  velocityController.inputDevice = m_velocityInputDevice;
  if (PlayerVehicle* vehicle = m_playerVehicle.TryGet()) {
    // A scheme with a fire button leaves firing to the player; one without it, or no scheme at
    // all, turns automatic fire on.
    if (scheme && scheme->primaryFireButton)
      vehicle->DisableAutoFire();
    else
      vehicle->EnableAutofire();
  }
}

void PlayerForwardFollowScript::PrepareInputDevices() {
  if (ControlScheme* scheme = SelectedScheme()) scheme->PrepareInputDevices();
}

void PlayerForwardFollowScript::ResetInputDevices() {
  // A reset may come before Start has bound the devices, so they are bound here first.
  if (!initialized) BindInputDevices();
  if (QLDualAxisInputDevice* adhoc = m_adhocInputDevice.TryGet()) adhoc->ResetInputDevice();
  if (QLDualAxisInputDevice* aim = m_aimInputDevice.TryGet()) aim->ResetInputDevice();
  if (QLSingleAxisInputDevice* velocity = m_velocityInputDevice.TryGet())
    velocity->ResetInputDevice();
}

void PlayerForwardFollowScript::MuteInput(bool muteAim, bool muteEvasive, bool muteVelocity) {
  muteAimInput = muteAim;
  muteEvasiveInput = muteEvasive;
  muteVelocityInput = muteVelocity;
}

// Returns the controller to neutral flight. It also lifts any mute in force, so a caller that
// wants the input muted must mute it again afterwards.
void PlayerForwardFollowScript::ResetController() {
  MuteInput(false, false, false);
  inputVelocity = 0;
  pitchInputAmount = 0;
  yawInputAmount = 0;
  ResetInputDevices();
  forwardTargetController.Reset();
  if (engine::SceneObject* frame = _airFrame.TryGet()) {
    // Drops the lean at once by giving the airframe the body's own rotation, instead of easing it
    // out over the next steps.
    frame->SetRotation(object().rotation());
    frame->SetLocalPosition(glm::vec3(0));
  }
  forwardTargetPos =
      object().position() + forwardTargetController.forwardTargetDistance * object().forward();
  // A source that should go on pushing after the reset has to be added again.
  externalThrustSources.clear();
}

float PlayerForwardFollowScript::externalThurst() const {
  float total = 0;
  // References whose source is gone add nothing but stay in the list until they are removed or the
  // controller is reset.
  for (const auto& source : externalThrustSources)
    if (const ExternalThrustSource* live = source.TryGet()) total += live->force;
  return total;
}

void PlayerForwardFollowScript::AddExternalThrustSource(ExternalThrustSource* source) {
  if (!source) return;
  // A source already listed is not added twice, otherwise its force would count double in the sum.
  for (const auto& known : externalThrustSources)
    if (known.TryGet() == source) return;
  externalThrustSources.emplace_back(source);
}

void PlayerForwardFollowScript::RemoveExternalThrustSource(ExternalThrustSource* source) {
  // A null argument matches the references whose source is gone, so it clears those out.
  std::erase_if(externalThrustSources, [&](const auto& known) { return known.TryGet() == source; });
}

void PlayerForwardFollowScript::SetIsKinematic(bool isKinematic) {
  if (engine::RigidBody* body = m_rigidbody.TryGet())
    SwitchKinematic(*body, isKinematic, m_rigidBodyCollisionDetectionMode);
}

// Fetches the body itself, so that it also works before OnCreate has run.
void PlayerForwardFollowScript::InitializeWithVelocity(glm::vec3 velocity) {
  TakeRigidBody();
  SetIsKinematic(false);
  if (engine::RigidBody* body = m_rigidbody.TryGet()) {
    body->SetVelocity(velocity);
    velocityPreviousFrame = body->velocity();
  }
}

void PlayerForwardFollowScript::GetAimInput() {
  const QLDualAxisInputDevice* aim = m_aimInputDevice.TryGet();
  const float x = aim ? aim->inputX : 0.0f;
  const float y = aim ? aim->inputY : 0.0f;
  // Going through angle and radius gives back x and y, each scaled by its own sensitivity; a
  // centred stick has radius 0 and so gives zero for both.
  const float theta = std::atan2(y, x);
  const float r = std::sqrt(x * x + y * y);
  // The share of the remaining way covered in each step: at 0.5 a target of 1 is approached as
  // 0.5, 0.75, 0.875. It is not scaled by the step's length, so another physics rate changes the
  // response.
  const float t = std::clamp(inputInterpolation, 0.0f, 1.0f);
  const glm::vec2 ratio = inputSensitivyRatio();
  const float pitch =
      r * std::sin(theta) *
      (inputSensivity() * static_cast<float>(userInverseControllerOption) * ratio.y);
  const float yaw = r * std::cos(theta) * (inputSensivity() * ratio.x);
  // Each amount follows its own target, so that a pure climb does not also turn.
  pitchInputAmount += (pitch - pitchInputAmount) * t;
  yawInputAmount += (yaw - yawInputAmount) * t;
}

glm::vec2 PlayerForwardFollowScript::GetRoutedInput(InputSource source) const {
  const engine::Ref<QLDualAxisInputDevice>* device = nullptr;
  switch (source) {
    case InputSource::AimInputDevice:
      device = &m_aimInputDevice;
      break;
    case InputSource::AdhocInputDevice:
      device = &m_adhocInputDevice;
      break;
    case InputSource::Blended:
      engine::log::Warning("Blended not implemented");
      return glm::vec2(0);
    case InputSource::None:
      return glm::vec2(0);
  }
  // The other two cases have returned, so `device` points at one of the members here; the
  // reference in it may still be empty.
  const QLDualAxisInputDevice* stick = device->TryGet();
  return stick ? glm::vec2(stick->inputX, stick->inputY) : glm::vec2(0);
}

void PlayerForwardFollowScript::ApplyAirframeRoll() {
  engine::SceneObject* frame = _airFrame.TryGet();
  if (!frame) return;
  // The length bounds the lean as a whole, while z scales the input. They agree for (0, 0, 45),
  // but (30, 0, 40) gives a bound of 50 and a scale of 40.
  const float maxRoll = glm::length(maxRollAngle);
  const float rollLimit = maxRollAngle.z;
  auto clampToMax = [maxRoll](float v) { return std::clamp(v, -maxRoll, maxRoll); };
  const QLDualAxisInputDevice* adhoc = m_adhocInputDevice.TryGet();
  // The sideways lean is read from the adhoc stick whatever `evasiveInputSource` routes to the
  // movement itself.
  const float evasiveInput = adhoc && !muteEvasiveInput ? adhoc->inputX : 0.0f;

  glm::vec3 target{0};
  if (airframRollMode == airframeRollModes::Helicopter) {
    const glm::vec3 turn{velocityController.CurrentInput() * kPitchPerVelocityInput, 0,
                         clampToMax(yawInputAmount * -rollLimit)};
    const float threshold = evasiveMovementController.inputThreshold;
    const glm::vec3 evasive =
        evasiveInput > threshold || evasiveInput < -threshold
            ? glm::vec3(0, 0, clampToMax(kEvasiveRollPerInput * evasiveInput * -rollLimit))
            : glm::vec3(0);
    // With a roll limit of 45 and a yaw amount of 0.5 the turn leans -22.5. A sideways input of
    // 0.4 gives -36, which leans the same way, so half of it is added: -40.5. An input of -0.4
    // gives 36, and subtracting a tenth makes -26.1.
    target = turn.z == 0 || Positive(turn.z) == Positive(evasive.z)
                 ? turn + kEvasiveRollWithTurn * evasive
                 : turn - kEvasiveRollAgainstTurn * evasive;
    // Nose tilt and roll are scaled down together, so a large roll also flattens the tilt. The
    // vector is longer than `maxRoll` here, hence never zero when normalized.
    if (glm::length(target) > maxRoll) target = glm::normalize(target) * maxRoll;
  } else {
    // Both parts are clamped separately and the sum is not. With a limit of 45 the sideways part
    // is full from an input of about 0.067. A slide against the turn is left out, and the nose is
    // not tilted in this mode.
    const float turn = clampToMax(yawInputAmount * -rollLimit);
    const float evasive = clampToMax(rollLimit * evasiveInput * kAirplaneRollPerInput);
    target.z = yawInputAmount == 0 || Positive(evasiveInput) == Positive(yawInputAmount)
                   ? turn + evasive
                   : turn;
  }

  const glm::vec3 current = frame->localEulerAngles();
  const PlayerVehicle* vehicle = m_playerVehicle.TryGet();
  // Outside player control the airframe keeps its tilt and heading, but its roll is set level at
  // once.
  glm::vec3 angles{current.x, current.y, 0};
  if (vehicle && vehicle->inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl) {
    const float share = std::clamp(rollInterpolation, 0.0f, 1.0f);
    // The shorter way round is taken. If a lean of -10 reads back as 350, the difference to a
    // target of -10 is 0, where plain subtraction would start a full turn.
    for (int i = 0; i < 3; ++i) angles[i] = current[i] + DeltaAngle(current[i], target[i]) * share;
  }
  frame->SetLocalEulerAngles(angles);

  const float input = velocityController.CurrentInput();
  // The wobble fades in while there is no velocity input and out otherwise. NaN never equals 0, so
  // it needs its own test to count as no input.
  const float wobbleTarget = input == 0 || std::isnan(input) ? 1.0f : 0.0f;
  _subtleMovement += (wobbleTarget - _subtleMovement) * kWobbleEasing;
  if (SubtleFlyingMovement* wobble = subtleFlyingMovement.TryGet())
    wobble->movementMultiplier = _subtleMovement;
}

void PlayerForwardFollowScript::PhysicsStep() {
  engine::RigidBody* body = m_rigidbody.TryGet();
  const PlayerVehicle* vehicle = m_playerVehicle.TryGet();
  if (body && vehicle && vehicle->vehicleState == VehicleState::InGame) {
    inputVelocity = velocityController.CurrentInput();
    velocityPreviousFrame = body->velocity();
    // The aim has to be read before the forward target is computed below, which uses the yaw and
    // pitch amounts of this same step.
    if (!muteAimInput) GetAimInput();
    if (enableDirectMovement && !muteEvasiveInput) {
      const glm::vec2 v = GetRoutedInput(orthogonalMovementSource);
      orthogonalMovementController.UpdateOrthogonalMovement(v.x, v.y);
    }
    // While the aim is muted the last target point stays in place, and the LookAt below goes on
    // facing it.
    if (!muteAimInput)
      currentForwardTargetPos =
          forwardTargetController.GetNewForwardTargetPosition(yawInputAmount, pitchInputAmount);
    if (!muteEvasiveInput && (controllerMode == controllerModes::EvasiveOnly ||
                              controllerMode == controllerModes::LookAtOrthogonalAndEvasive)) {
      const glm::vec2 v = GetRoutedInput(evasiveInputSource);
      evasiveMovementController.UpdateEvasiveMovement(v.x, v.y);
      if (enableLookAt) object().LookAt(currentForwardTargetPos, {0, 1, 0});
    }
    if (enableAirFrameRoll && _airFrame) ApplyAirframeRoll();
    if (!muteVelocityInput) {
      const float y = object().position().y;
      // The whole thrust is gone halfway down the band.
      lowAltitudePenalty =
          y < kLowAltitudeBand
              ? engineThrust * std::clamp((kLowAltitudeBand - y) * 2 / kLowAltitudeBand, 0.0f, 1.0f)
              : 0;
      // At height 15 half of `engineThrust` is taken away; at 10 and below the cap leaves 5
      // percent, so some control remains. External thrust lies outside the cap and is not reduced.
      // `engineThrust` must not be negative, since std::clamp needs its lower bound no higher than
      // its upper one.
      const float thrust = engineThrust + externalThurst() -
                           std::clamp(lowAltitudePenalty, 0.0f, kMostThrustPenalty * engineThrust);
      body->AddForce(object().forward() * (thrust * velocityController.GetCurrentVelocity()));
      const engine::SceneObject* parent = object().parent();
      const float parentHeight = parent ? parent->position().y : 0.0f;
      // The lift does not grow with depth in the band: it depends on the parent's height. A parent
      // at 100 with a force of 10000 gives (20 - 5) * 10000 = 150000 anywhere below 20, and the
      // lift stops at 20.
      const float lift =
          y < kLowAltitudeBand
              ? (kLowAltitudeBand - kLiftLossPerParentHeight * parentHeight) * lowAltitudeLiftForce
              : 0.0f;
      body->AddForce({0, lift, 0});
    }
    const glm::vec3 position = object().position();
    // This floor holds even with all input muted. It moves the object only and leaves the body's
    // velocity as it is.
    if (position.y < minAltitude) object().SetPosition({position.x, minAltitude, position.z});
  }
  // These last two lines also run outside the in-game state, so the recorded velocity stays
  // current and the airframe stays centred on the vehicle.
  if (body) velocityPreviousFrame = body->velocity();
  if (engine::SceneObject* frame = _airFrame.TryGet()) frame->SetLocalPosition(glm::vec3(0));
}

void PlayerForwardFollowScript::OnContactEnter(const engine::Contact&) {
  inputVelocity = 0;
  pitchInputAmount = 0;
  // The target is recomputed at once with no pitch, so a climb or dive ends at the contact while
  // the yaw is kept.
  currentForwardTargetPos = forwardTargetController.GetNewForwardTargetPosition(yawInputAmount, 0);
  if (durationOfDisabledInputOnCollision != 0) StartRoutine(TempDisableMovementInput());
}

engine::Routine PlayerForwardFollowScript::TempDisableMovementInput() {
  // The amounts must be cleared before muting: GetAimInput does not run while the aim is muted, so
  // old values would stay and keep the airframe leaning for the whole pause.
  pitchInputAmount = 0;
  yawInputAmount = 0;
  muteAimInput = true;
  co_await engine::Seconds(durationOfDisabledInputOnCollision);
  muteAimInput = false;
}

void PlayerForwardFollowScript::Describe(engine::Type<PlayerForwardFollowScript>& type) {
  type.Field("muteAimInput", &PlayerForwardFollowScript::muteAimInput)
      .Field("muteEvasiveInput", &PlayerForwardFollowScript::muteEvasiveInput)
      .Field("muteVelocityInput", &PlayerForwardFollowScript::muteVelocityInput)
      .Field("controllerMode", &PlayerForwardFollowScript::controllerMode)
      .Field("evasiveInputSource", &PlayerForwardFollowScript::evasiveInputSource)
      .Field("orthogonalMovementSource", &PlayerForwardFollowScript::orthogonalMovementSource)
      .Field("forwardTargetController", &PlayerForwardFollowScript::forwardTargetController)
      .Field("orthogonalMovementController",
             &PlayerForwardFollowScript::orthogonalMovementController)
      .Field("evasiveMovementController", &PlayerForwardFollowScript::evasiveMovementController)
      .Field("velocityController", &PlayerForwardFollowScript::velocityController)
      .Field("inputInterpolation", &PlayerForwardFollowScript::inputInterpolation)
      .Field("enableDirectMovement", &PlayerForwardFollowScript::enableDirectMovement)
      .Field("enableLookAt", &PlayerForwardFollowScript::enableLookAt)
      .Field("enableAirFrameRoll", &PlayerForwardFollowScript::enableAirFrameRoll)
      .Field("maxRollAngle", &PlayerForwardFollowScript::maxRollAngle, "degrees")
      .Field("rollInterpolation", &PlayerForwardFollowScript::rollInterpolation)
      .Field("airframRollMode", &PlayerForwardFollowScript::airframRollMode)
      .Field("engineThrust", &PlayerForwardFollowScript::engineThrust, "newtons")
      .Field("lowAltitudeLiftForce", &PlayerForwardFollowScript::lowAltitudeLiftForce, "newtons")
      .Field("maxAltitude", &PlayerForwardFollowScript::maxAltitude)
      .Field("minAltitude", &PlayerForwardFollowScript::minAltitude)
      .Field("durationOfDisabledInputOnCollision",
             &PlayerForwardFollowScript::durationOfDisabledInputOnCollision, "seconds")
      .Operation("TempDisableMovementInput", "",
                 [](PlayerForwardFollowScript& self, const engine::Value&) {
                   // Starts the same pause as a collision, but without the check for a zero
                   // duration made there.
                   self.StartRoutine(self.TempDisableMovementInput());
                 });
}
REGISTER_COMPONENT(PlayerForwardFollowScript, QLVehicleController);

}  // namespace game
