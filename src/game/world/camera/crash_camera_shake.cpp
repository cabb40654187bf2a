/*
 * Watches the state of the player's vehicle and fires one shake on the change into Exploading, not
 * on every update spent in it.
 */
#include "game/world/camera/crash_camera_shake.h"

#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/camera/camera_shake.h"

namespace game {

void CrashCameraShake::Describe(engine::Type<CrashCameraShake>& type) {
  type.Field("maxMagnitude", &CrashCameraShake::maxMagnitude)
      .Field("duration", &CrashCameraShake::duration, "seconds")
      .Field("cameraShakeComponent", &CrashCameraShake::cameraShakeComponent);
}
REGISTER_COMPONENT(CrashCameraShake, engine::Component);

void CrashCameraShake::OnCreate() { m_cameraRig = GetComponent<CameraRig>(); }

// Starting from Idle, a vehicle that is already exploding at the first update counts as a new
// crash.
void CrashCameraShake::OnEnable() { m_prevVehicleState = VehicleState::Idle; }

void CrashCameraShake::Update() {
  // Retried on each update until there is a vehicle, and again whenever the reference becomes
  // empty.
  if (GameSystems::isReady && !m_playerVehicle)
    m_playerVehicle = PlayerScript::CurrentPlayerVehicle();
  const PlayerVehicle* vehicle = m_playerVehicle.TryGet();
  if (!vehicle) return;
  const CameraRig* rig = m_cameraRig.TryGet();
  const bool crashed = vehicle->vehicleState == VehicleState::Exploading &&
                       m_prevVehicleState != VehicleState::Exploading;
  if (rig && rig->isReady && rig->IsCameraActive() && crashed) {
    if (CameraShake* shake = cameraShakeComponent.TryGet())
      shake->ShakeOnce(maxMagnitude, duration);
  }
  // Recorded even if the rig was not ready, so a crash missed then does not set off a late shake.
  m_prevVehicleState = vehicle->vehicleState;
}

}  // namespace game
