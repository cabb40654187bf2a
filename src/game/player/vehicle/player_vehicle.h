#pragma once

// The player's helicopter. It owns the vehicle's two-level state (`VehicleState`, and inside
// `InGame` who controls it), its set of flight controllers selected by name, of which exactly
// the current one is enabled while the player flies, and the physics helpers that spawn
// points, cut-scenes and races drive it with. Several vehicles may exist side by side; each
// registers itself by object name, and the player object picks the current one.
//
// Not here yet: health and damage, the destruction sequence, weapons and fire buttons, the
// engine sound and the pool requirements.

#include <map>
#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace game {

class QLVehicleController;

enum class VehicleState {
  Preloaded = 0,
  Idle = 1,
  InGame = 2,
  Paused = 3,
  Spawning = 4,
  Exploading = 5
};
ENUM_NAMES(VehicleState, Preloaded, Idle, InGame, Paused, Spawning, Exploading);

enum class VechicleStateInGameSubstates {
  Idle = 0,
  TakeOff = 1,
  Landing = 2,
  UnderPlayerControl = 3,
  NotUnderPlayerControl = 4,
};
ENUM_NAMES(VechicleStateInGameSubstates, Idle, TakeOff, Landing, UnderPlayerControl,
           NotUnderPlayerControl);

class PlayerVehicle : public engine::Component {
 public:
  bool debug = false;
  bool initialized = false;
  VehicleState vehicleState = VehicleState::Preloaded;
  VehicleState previousVehicleState = VehicleState::Preloaded;
  /// Written directly by spawn points.
  VechicleStateInGameSubstates inGameStateSubState = VechicleStateInGameSubstates::Idle;
  VechicleStateInGameSubstates previousInGameStateSubState = VechicleStateInGameSubstates::Idle;
  float currentHealthPoints = 0;
  int maximumHealthPoints = 0;
  std::string defaultVehicleControllerName;
  std::vector<engine::Ref<QLVehicleController>> _vehicleControllers;
  std::map<std::string, engine::Ref<QLVehicleController>> _vehicleControllersDict;
  engine::Ref<QLVehicleController> currentVehicleController;
  engine::Ref<engine::SceneObject> airFrame;
  engine::Ref<engine::RigidBody> m_rigidbody;
  engine::CollisionDetection m_rigidBodyCollisionDetectionMode =
      engine::CollisionDetection::Discrete;
  engine::Event<VehicleState> OnPlayerVehicleChangedState;

  static inline int numberOfPlayerVehicles = 0;
  static std::map<std::string, engine::Ref<engine::SceneObject>>& playerVehicles();
  static inline engine::Event<float, float> OnPlayerVehicleHit;

  // --- state and control ----------------------------------------------------------------------
  void ChangeState(VehicleState newState);
  void ChangeIngameSubstate(VechicleStateInGameSubstates substate);
  void Pause() { ChangeState(VehicleState::Paused); }
  void UnPause() { ChangeState(VehicleState::InGame); }
  void DisablePlayerControl();
  void EnablePlayerControl(bool reset);
  void SelectVehicleController(const std::string& controllerName);
  void LoadSettings() { SelectVehicleController(defaultVehicleControllerName); }
  void DefaultSettings() { SelectVehicleController(defaultVehicleControllerName); }
  void SaveSettings() {}
  void ResetVehicleController();
  void MuteInput();
  void UnMuteInput();

  // --- physics helpers ------------------------------------------------------------------------
  void SetIsKinematic(bool isKinematic);
  void ResetRigidBody();
  void FreezePlayer(bool freezePosition, bool freezeRotation);
  void UnFreezePlayer();
  void Hide();
  void Show();

  // --- spawning and reset ---------------------------------------------------------------------
  void ResetVehicle();
  void SpawnPlayerVehicle(glm::vec3 position, glm::quat rotation);
  void SpawnPlayerVehicle();

  static void Describe(engine::Type<PlayerVehicle>& type);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  void RunInGameSubstate();
};

}  // namespace game
