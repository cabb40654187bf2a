#pragma once

// The player's helicopter. It owns the vehicle's two-level state (`VehicleState`, and inside
// `InGame` who controls it), its set of flight controllers selected by name, of which exactly
// the current one is enabled while the player flies, and the physics helpers that spawn
// points, cut-scenes and races drive it with. Several vehicles may exist side by side; each
// registers itself by object name, and the player object picks the current one.
//
// It also keeps the helicopter's health: collisions and projectiles damage it while the player
// flies, a head-on crash at speed kills at once, and at no health it plays its destruction and
// tells the level that the player is dead. Its weapon slots are pressed by the fire controllers,
// and it tells the level which effects and projectiles to pool before play.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/sound_handle.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/objects/i_level_object_pool_requirements.h"
#include "game/player/vehicle/vehicle_properties.h"

namespace engine {
class ModelRenderer;
}

namespace game {

enum class LevelState;
class PlayerTargeting;
class QLVehicleController;
class TargetingProperties;
class WeaponBaseClass;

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

class PlayerVehicle : public engine::Component, public ILevelObjectPoolRequirements {
 public:
  /// Damage that kills whatever the health: a crash steeper than the threshold.
  static constexpr int kInstantDeathDamage = 10000;

  bool debug = false;
  bool initialized = false;
  VehicleState vehicleState = VehicleState::Preloaded;
  VehicleState previousVehicleState = VehicleState::Preloaded;
  /// Written directly by spawn points.
  VechicleStateInGameSubstates inGameStateSubState = VechicleStateInGameSubstates::Idle;
  VechicleStateInGameSubstates previousInGameStateSubState = VechicleStateInGameSubstates::Idle;
  std::string inGameSound;  ///< Audio item of the engine; looped, attached to the vehicle.
  engine::SoundHandle _inGameSoundAudioObject;
  float currentHealthPoints = 0;  ///< Full when the vehicle first starts.
  VehicleProperties vehicleProperties;
  int maximumHealthPoints = 0;
  bool autoGenerateHealth = false;               ///< Regenerate while the player flies.
  float healthGenerationPerSecond = 0;           ///< Share of full health a second.
  float _instantDeathCrashAngleThreshold = 150;  ///< Degrees; steeper crashes are fatal.
  /// Units a second: slower than this, even a head-on contact is a bump that costs
  /// `contactDamage`, not the helicopter. 0 lets the angle alone decide.
  float _instantDeathMinimumSpeed = 0;
  int contactDamage = 0;  ///< Of a first contact, and per physics step of a continuing one.
  std::string defaultVehicleControllerName;
  std::vector<engine::Ref<QLVehicleController>> _vehicleControllers;
  std::map<std::string, engine::Ref<QLVehicleController>> _vehicleControllersDict;
  engine::Ref<QLVehicleController> currentVehicleController;
  engine::Ref<engine::SceneObject> SurfaceContactEffectPrefab;  ///< Template, per contact step.
  engine::Ref<engine::SceneObject> _surfaceContactEffectReference;
  engine::Ref<engine::SceneObject> ExplosionWhenDestroyed;  ///< Template.
  engine::Ref<engine::SceneObject> explosionWhenDestroyedInstance;
  engine::Ref<engine::SceneObject> GUISplatterEffectPrefab;  ///< Template, first contact only.
  bool _explosionTriggered = false;
  bool _splatterTriggered = false;
  std::vector<engine::Ref<engine::ModelRenderer>> _theRenderMeshes;
  engine::Ref<PlayerTargeting> _playerTargeting;
  engine::Ref<engine::SceneObject> airFrame;
  engine::Ref<WeaponBaseClass> _primaryWeaponScript;
  engine::Ref<WeaponBaseClass> _secondaryWeaponScript;
  /// The weapon slots; a weapon number is an index here.
  std::vector<engine::Ref<WeaponBaseClass>> weapons;
  engine::RaycastHit _raycastHit;
  engine::Ref<engine::RigidBody> m_rigidbody;
  engine::CollisionDetection m_rigidBodyCollisionDetectionMode =
      engine::CollisionDetection::Discrete;
  engine::Event<VehicleState> OnPlayerVehicleChangedState;

  static inline int numberOfPlayerVehicles = 0;
  static std::map<std::string, engine::Ref<engine::SceneObject>>& playerVehicles();
  /// Current and full health, after every change.
  static inline engine::Event<float, float> OnPlayerVehicleHit;
  /// Where the vehicle was when its destruction ended.
  static inline engine::Event<glm::vec3> OnPlayerVehicleDestroyed;

  /// 1 is full health.
  float currentHealthPercentage() const;
  const engine::RaycastHit& targetRayCastHitPoint() const { return _raycastHit; }
  void SetTargetRayCastHitPoint(const engine::RaycastHit& hit) { _raycastHit = hit; }
  std::vector<SpawnObjectData> LevelObjectPoolRequirements() const override;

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
  void EnableAutofire();
  void DisableAutoFire();
  void OnLevelStateChanged(LevelState state);
  void OnResetPlayerVehicle() { ResetVehicle(); }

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
  /// Back where it waited before its first level. Hidden between levels, it still has its
  /// body: left where the last level put it, it would sit inside whatever the next level places
  /// there while that level loads.
  void Park();

  // --- damage and weapons ---------------------------------------------------------------------
  void VehicleDamage(int damageAmount);
  void FireButtonPress(int weaponNumber, bool isDown);
  void FireButtonPress(int weaponNumber, bool isDown, TargetingProperties* targetProperties);

  /// Through the level's pools when a level runs, else a plain copy.
  engine::SceneObject* InstantiateLevelObject(engine::SceneObject& prefab, glm::vec3 position,
                                              glm::quat rotation);
  void DestroyLevelObject(engine::SceneObject& instance);

  static void AddPlayerVehicle(engine::SceneObject* vehicle, bool debug = false);

  static void Describe(engine::Type<PlayerVehicle>& type);

 protected:
  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void PhysicsStep() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactStay(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;

 private:
  glm::vec3 m_parkedPosition{0};
  glm::quat m_parkedRotation{1, 0, 0, 0};

  bool UnderPlayerControl() const;
  void RunInGameSubstate();
  void StopEngineSound();
  void Regenerate(float seconds);
  void FollowThrottleWithEnginePitch(float seconds);
  float CrashAngle(const engine::Contact& contact) const;
  void SetRenderMeshesEnabled(bool enabled);
  void StartDestructionDisplay();
  engine::Routine DestructionSequence();
  engine::Routine RaiseDestroyedAtEndOfFrame();
};

}  // namespace game
