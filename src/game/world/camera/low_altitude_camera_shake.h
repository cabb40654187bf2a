#pragma once

// Shakes the follow camera while the player flies low under control, harder the nearer the
// ground, and throws spray over the screen as interface elements. Spray stops by itself on a
// slow device (a frame rate under `frameRateThreshold`) and while the game is paused.
//
// | operation (by name) | effect                                     |
// |---------------------|--------------------------------------------|
// | ResetComponent      | stops shake and spray, rebinds the vehicle |
// | Disable             | lets a running shake decay                 |

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace game {

class CameraRig;
class CameraShake;

class LowAltitudeCameraShake : public GUIElementSpawnerBaseClass {
 public:
  bool shakeInProgress = false;
  float currentShakeMultiplier = 0;
  float altitudeThreshold = 0;  ///< World height below which it shakes.
  float groundThreshold = 10;   ///< World height of full strength.
  float maxMagnitude = 0;
  engine::Ref<CameraShake> cameraShakeComponent;
  engine::Ref<engine::SceneObject> GUISplatterEffectPrefab;  ///< Spray element template.
  float splatterinterval = 1;                                ///< Seconds between spray elements.
  float frameRateThreshold = 50;  ///< Frames per second below which no spray is made.

  bool m_HasLowAltitude() const;
  bool shouldShake() const;

  void ResetComponent();
  void Disable();

  static void Describe(engine::Type<LowAltitudeCameraShake>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShakeStep();
  engine::Routine EmitSplatter();

  engine::Ref<CameraRig> m_cameraRig;
  bool m_emittingSplatter = false;
  engine::Ref<PlayerVehicle> m_playerVehicle;
  float _maxAllowedDeltaTime = 0.02f;  // seconds
  VehicleState m_prevVehicleState = VehicleState::Preloaded;
};

}  // namespace game
