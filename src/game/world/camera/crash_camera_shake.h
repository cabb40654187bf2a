#pragma once

// Shakes the world camera once, hard, when the player's helicopter starts exploding, provided
// its rig is ready and its camera on.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

class CameraRig;
class CameraShake;

class CrashCameraShake : public engine::Component {
 public:
  float maxMagnitude = 1;
  float duration = 0.5f;  ///< Seconds.
  engine::Ref<CameraShake> cameraShakeComponent;

  static void Describe(engine::Type<CrashCameraShake>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<CameraRig> m_cameraRig;
  engine::Ref<PlayerVehicle> m_playerVehicle;
  VehicleState m_prevVehicleState = VehicleState::Idle;
};

}  // namespace game
