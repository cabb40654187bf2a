/*
 * Drives a CameraShake component from the rig's height and runs a routine that spawns spray
 * elements. Update calls ShakeStep while the vehicle is in game and the rig is ready and active;
 * ShakeStep sets the strength, starts or stops the shake and launches the routine. ResetComponent
 * has to find a current vehicle first, since without one Update returns early. The
 * m_emittingSplatter flag is shared by ShakeStep and the routine.
 */
#include "game/world/camera/low_altitude_camera_shake.h"

#include <algorithm>

#include "engine/math/rotation.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/player/player_script.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/camera/camera_shake.h"

namespace game {

namespace {

constexpr float kStrengthScale = 3;
constexpr float kSprayBandHeight = 0.5f;  // of the viewport, from the bottom
constexpr float kSprayMaxTurn = 180;      // degrees

}  // namespace

void LowAltitudeCameraShake::Describe(engine::Type<LowAltitudeCameraShake>& type) {
  using C = LowAltitudeCameraShake;
  type.Field("altitudeThreshold", &C::altitudeThreshold, "world height")
      .Field("groundThreshold", &C::groundThreshold, "world height")
      .Field("maxMagnitude", &C::maxMagnitude)
      .Field("cameraShakeComponent", &C::cameraShakeComponent)
      .Field("GUISplatterEffectPrefab", &C::GUISplatterEffectPrefab, "template")
      .Field("splatterinterval", &C::splatterinterval, "seconds")
      .Field("frameRateThreshold", &C::frameRateThreshold, "frames per second")
      .Operation("ResetComponent", &C::ResetComponent)
      .Operation("Disable", &C::Disable);
}
REGISTER_COMPONENT(LowAltitudeCameraShake, GUIElementSpawnerBaseClass);

bool LowAltitudeCameraShake::m_HasLowAltitude() const {
  return object().position().y < altitudeThreshold;
}

bool LowAltitudeCameraShake::shouldShake() const {
  const PlayerVehicle* vehicle = m_playerVehicle.TryGet();
  return m_HasLowAltitude() && vehicle && vehicle->vehicleState == VehicleState::InGame &&
         vehicle->inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
}

void LowAltitudeCameraShake::OnEnable() {
  m_cameraRig = GetComponent<CameraRig>();
  if (CameraShake* shake = cameraShakeComponent.TryGet()) shake->StopShake();
  // The frame rate limit as a frame time: 50 frames per second gives 0.02 s. A threshold of 0
  // gives 0, which no frame time is below, so no spray starts.
  _maxAllowedDeltaTime = frameRateThreshold > 0 ? 1 / frameRateThreshold : 0.0f;
}

void LowAltitudeCameraShake::ResetComponent() {
  StopAllRoutines();
  if (CameraShake* shake = cameraShakeComponent.TryGet()) shake->ResetComponent();
  // A stopped routine does not reach its own last line, so the flag is cleared here; left set, it
  // would block spray for good.
  m_emittingSplatter = false;
  shakeInProgress = false;
  // With no current vehicle the earlier reference is kept.
  if (PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle()) m_playerVehicle = vehicle;
}

void LowAltitudeCameraShake::Disable() {
  if (CameraShake* shake = cameraShakeComponent.TryGet(); shake && shake->shakeInProgress)
    shake->StopShake();
}

void LowAltitudeCameraShake::Update() {
  const PlayerVehicle* vehicle = m_playerVehicle.TryGet();
  if (!vehicle || vehicle->vehicleState != VehicleState::InGame) return;
  const CameraRig* rig = m_cameraRig.TryGet();
  if (rig && rig->isReady && rig->IsCameraActive()) ShakeStep();
  m_prevVehicleState = vehicle->vehicleState;
}

void LowAltitudeCameraShake::ShakeStep() {
  CameraShake* shake = cameraShakeComponent.TryGet();
  if (!shouldShake()) {
    // Stops the shake once, on leaving low flight, and not again on each later frame.
    if (shakeInProgress) {
      if (shake) shake->StopShake();
      shakeInProgress = false;
    }
    return;
  }
  // Negative when groundThreshold lies below altitudeThreshold, and the quotient then grows on the
  // way down: with 30 and 10, a height of 20 gives -10 / -20 = 0.5.
  const float band = groundThreshold - altitudeThreshold;
  const float t =
      band == 0 ? 0.0f : std::clamp((object().position().y - altitudeThreshold) / band, 0.0f, 1.0f);
  const float strength = t * maxMagnitude * kStrengthScale;
  // Squared, so the shake builds up late: with a maxMagnitude of 1, t = 0.5 gives 2.25 and t = 1
  // gives 9.
  currentShakeMultiplier = strength * strength;
  if (shake) shake->dynamicShakeMultiplier = currentShakeMultiplier;
  const CameraRig* rig = m_cameraRig.TryGet();
  // A routine that is already emitting holds the flag, which keeps a second one from doubling the
  // spray.
  if (rig && rig->IsCameraActive() && !m_emittingSplatter &&
      engine::Time::smoothFrameTime() < _maxAllowedDeltaTime)
    StartRoutine(EmitSplatter());
  if (shake && !shake->shakeInProgress) shake->ShakeContinuous();
  shakeInProgress = true;
}

// Spray elements are not tracked: they leave by themselves.
engine::Routine LowAltitudeCameraShake::EmitSplatter() {
  engine::Random& random = engine::World::Get().visualRandom();
  while (shouldShake()) {
    m_emittingSplatter = true;
    co_await engine::Seconds(splatterinterval);
    // Tested again after each wait, so a drop in frame rate ends the routine; ShakeStep starts a
    // new one when frames are fast enough.
    if (engine::Time::smoothFrameTime() > _maxAllowedDeltaTime) break;
    engine::SceneObject* prefab = GUISplatterEffectPrefab.TryGet();
    // At a time scale of 0 nothing is spawned, but the routine goes on and needs no restart.
    if (prefab && engine::Time::timeScale() > 0) {
      const float x = random.Range(0.0f, 1.0f);
      const float y = random.Range(0.0f, kSprayBandHeight);
      const float turn = random.Range(0.0f, kSprayMaxTurn);
      InstantiateGUIElement(*prefab, {x, y, 0}, engine::AngleAxis(turn, {0, 0, 1}), true);
    }
  }
  m_emittingSplatter = false;
}

}  // namespace game
