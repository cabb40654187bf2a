/*
 * Runs the player's helicopter from spawn to destruction: its state, who controls it, its health,
 * crashes, weapons and engine sound. ChangeState is the hub: level events, spawning, resets and
 * fatal damage go through it, and it brings airframe, sound and controllers in line. Within InGame
 * a substate says whether the player flies, and ChangeIngameSubstate keeps the previous one, which
 * resuming from a pause relies on. Contacts turn into VehicleDamage; health at zero leads to
 * Exploding and, some frames later, to the destroyed event. ResetVehicle prepares the same object
 * for another life.
 */
#include "game/player/vehicle/player_vehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/physics/contact.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/enemies/base/flash_hit.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/player/controls/control_manager.h"
#include "game/player/firing/auto_fire.h"
#include "game/player/firing/manual_auto_switching_fire_controller.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/vehicle/kinematic_switch.h"
#include "game/player/weapons/weapon_base_class.h"
#include "game/player/weapons/weapon_launcher.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

namespace {
// Authoring marks "fill the slots from the named children" with exactly this many entries.
constexpr std::size_t kFillWeaponsFromChildrenMarker = 100;
constexpr float kBounceForce = 3'500'000;
constexpr float kEnginePitchRange = 0.2f;
constexpr int kDestructionFrames = 20;
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

// One registry shared by every vehicle, keyed by object name. A function-local static is built on
// first use, so a vehicle may register however early it is created. The entries are references
// that can outlive their objects, which is why AddPlayerVehicle has to tell dead ones from live
// ones.
std::map<std::string, engine::Ref<engine::SceneObject>>& PlayerVehicle::playerVehicles() {
  static std::map<std::string, engine::Ref<engine::SceneObject>> vehicles;
  return vehicles;
}

void PlayerVehicle::OnCreate() {
  if (!m_rigidbody) {
    m_rigidbody = GetComponent<engine::RigidBody>();
    // The authored detection mode has to be read before the SetIsKinematic call near the end of
    // this method, which sets Continuous; read later, Continuous would be remembered as the mode
    // to return to.
    if (engine::RigidBody* body = m_rigidbody.TryGet())
      m_rigidBodyCollisionDetectionMode = body->collisionDetection;
  }
  _playerTargeting = GetComponent<PlayerTargeting>();
  if (weapons.size() == kFillWeaponsFromChildrenMarker) {
    if (engine::SceneObject* primary = object().FindChild("PrimaryWeapon"))
      _primaryWeaponScript = primary->GetComponent<WeaponBaseClass>();
    if (engine::SceneObject* secondary = object().FindChild("SecondaryWeapon"))
      _secondaryWeaponScript = secondary->GetComponent<WeaponBaseClass>();
    if (_primaryWeaponScript) weapons.push_back(_primaryWeaponScript);
    if (_secondaryWeaponScript) weapons.push_back(_secondaryWeaponScript);
  }
  for (QLVehicleController* controller : object().GetComponents<QLVehicleController>()) {
    _vehicleControllers.emplace_back(controller);
    _vehicleControllersDict.emplace(controller->name(), controller);  // the first of a name wins
  }
  if (engine::SceneObject* frame = airFrame.TryGet())
    for (engine::ModelRenderer* mesh : frame->GetComponentsInChildren<engine::ModelRenderer>(true))
      _theRenderMeshes.emplace_back(mesh);
  AddPlayerVehicle(&object(), debug);
  SetIsKinematic(true);
  initialized = true;
}

// Registers a vehicle under its name unless a live one already holds that name. The count rises
// only for a new name: "A" and "B" add two, and a new "A" taking over a dead entry adds nothing. A
// refusal changes nothing and is logged only with `debug`.
void PlayerVehicle::AddPlayerVehicle(engine::SceneObject* vehicle, bool debug) {
  auto& vehicles = playerVehicles();
  auto found = vehicle ? vehicles.find(vehicle->name()) : vehicles.end();
  // A dead entry of the same name (its scene is gone) gives way to the live vehicle.
  if (!vehicle || (found != vehicles.end() && found->second)) {
    if (debug) engine::log::Error("PlayerVehicle: vehicle not added to the registry");
    return;
  }
  if (found == vehicles.end()) ++numberOfPlayerVehicles;
  vehicles[vehicle->name()] = engine::Ref<engine::SceneObject>(*vehicle);
}

void PlayerVehicle::OnEnable() {
  LevelManager::OnResetPlayerVehicle.Add(this, &PlayerVehicle::OnResetPlayerVehicle);
  LevelManager::OnLevelStateChanged.Add(this, &PlayerVehicle::OnLevelStateChanged);
  // The kinematic state stays as it is; the call applies the detection mode that belongs to it
  // again.
  if (engine::RigidBody* body = m_rigidbody.TryGet()) SetIsKinematic(body->isKinematic);
}

void PlayerVehicle::OnDisable() {
  LevelManager::OnResetPlayerVehicle.Remove(this, &PlayerVehicle::OnResetPlayerVehicle);
  LevelManager::OnLevelStateChanged.Remove(this, &PlayerVehicle::OnLevelStateChanged);
}

// A fraction, not a percentage: 50 of 200 points gives 0.25. It can fall below zero, since a fatal
// hit is not clamped.
float PlayerVehicle::currentHealthPercentage() const {
  return currentHealthPoints / static_cast<float>(maximumHealthPoints);
}

// Both tests are needed: Paused fails the first, a take-off path the second. Regenerate,
// VehicleDamage and the contact handlers that hurt ask this, so the vehicle neither heals nor
// takes damage while paused or on a scripted path.
bool PlayerVehicle::UnderPlayerControl() const {
  return vehicleState == VehicleState::InGame &&
         inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
}

void PlayerVehicle::OnLevelStateChanged(LevelState state) {
  if (debug) engine::log::Debug("{}: level state {}", object().name(), engine::EnumName(state));
  switch (state) {
    case LevelState::SpawningPlayer:
      ChangeState(VehicleState::Spawning);
      break;
    case LevelState::Ingame:
      ChangeState(VehicleState::InGame);
      break;
    case LevelState::Paused:
      ChangeState(VehicleState::Paused);
      break;
    default:
      break;
  }
}

// Keeps the authored pose for Park, picks the default controller and then switches the object off
// until SpawnPlayerVehicle switches it on. The controller can be looked up here because OnCreate
// has already filled the dictionary.
void PlayerVehicle::Start() {
  m_parkedPosition = object().position();
  m_parkedRotation = object().rotation();
  SelectVehicleController(defaultVehicleControllerName);
  currentHealthPoints = static_cast<float>(maximumHealthPoints);
  object().SetActive(false);
}

// Listeners hear of the change before its effects: `vehicleState` is already new when the event is
// raised, but this method has not yet touched the controllers, sound and airframe. Entering the
// same state again runs its actions again and makes `previousVehicleState` equal to it.
void PlayerVehicle::ChangeState(VehicleState newState) {
  previousVehicleState = vehicleState;
  vehicleState = newState;
  OnPlayerVehicleChangedState.Raise(newState);
  if (debug) engine::log::Debug("{}: state {}", object().name(), engine::EnumName(newState));
  switch (newState) {
    case VehicleState::Preloaded:
      if (airFrame && airFrame->activeSelf()) Hide();
      break;
    case VehicleState::InGame:
      if (airFrame && !airFrame->activeSelf()) Show();
      RunInGameSubstate();
      break;
    case VehicleState::Paused:
      DisablePlayerControl();
      StopEngineSound();
      break;
    case VehicleState::Exploading:
      DisablePlayerControl();
      StopEngineSound();
      StartDestructionDisplay();
      break;
    case VehicleState::Idle:
      StopEngineSound();
      break;
    case VehicleState::Spawning:
      break;
  }
}

void PlayerVehicle::StopEngineSound() {
  _inGameSoundAudioObject.Stop();
  _inGameSoundAudioObject = {};
}

// Brings sound, control and body in line with the substate on entering InGame. The sound starts
// only if none is playing, so entering InGame twice does not stack two engines. The substate is an
// input here: whoever spawns the vehicle has to set it first.
void PlayerVehicle::RunInGameSubstate() {
  using Sub = VechicleStateInGameSubstates;
  if (!_inGameSoundAudioObject.playing() && engine::Audio::Exists()) {
    engine::PlayOptions options;
    options.at = object().position();
    options.attachTo = engine::Ref<engine::SceneObject>(object());
    _inGameSoundAudioObject = engine::Audio::Get().Play(inGameSound, options);
  }
  // Resuming from a pause. Pausing went through DisablePlayerControl, which left
  // NotUnderPlayerControl as the current substate and the one before it as the previous. If the
  // player was flying, that previous one is UnderPlayerControl, so control comes back without
  // resetting the controllers or touching the body.
  if (previousVehicleState == VehicleState::Paused &&
      inGameStateSubState == Sub::NotUnderPlayerControl) {
    if (previousInGameStateSubState == Sub::UnderPlayerControl) EnablePlayerControl(false);
    return;
  }
  switch (inGameStateSubState) {
    case Sub::TakeOff:
    case Sub::Landing:
      // DisablePlayerControl also moves the substate on: afterwards the current one is
      // NotUnderPlayerControl, and TakeOff or Landing is the previous one.
      DisablePlayerControl();
      SetIsKinematic(true);
      break;
    case Sub::UnderPlayerControl:
      // Coming from Idle, the controllers are reset and the body is left alone, since
      // ResetVehicle, which sets Idle, also makes it dynamic. After a take-off path the body is
      // still kinematic and must be released, while the controllers are not reset.
      if (previousInGameStateSubState == Sub::Idle) {
        EnablePlayerControl(true);
      } else {
        EnablePlayerControl(false);
        SetIsKinematic(false);
      }
      break;
    case Sub::Idle:
    case Sub::NotUnderPlayerControl:
      break;
  }
}

void PlayerVehicle::ChangeIngameSubstate(VechicleStateInGameSubstates substate) {
  previousInGameStateSubState = inGameStateSubState;
  inGameStateSubState = substate;
}

void PlayerVehicle::DisablePlayerControl() {
  for (auto& controller : _vehicleControllers)
    if (QLVehicleController* live = controller.TryGet()) live->SetEnabled(false);
  ChangeIngameSubstate(VechicleStateInGameSubstates::NotUnderPlayerControl);
}

// Switches all the controllers off and then only the selected one on, so two never steer the same
// body. With `reset`, the unselected ones are reset too. If no controller is selected, the
// substate still becomes UnderPlayerControl.
void PlayerVehicle::EnablePlayerControl(bool reset) {
  for (auto& controller : _vehicleControllers) {
    QLVehicleController* live = controller.TryGet();
    if (!live) continue;
    if (reset) live->ResetController();
    live->SetEnabled(false);
  }
  if (QLVehicleController* current = currentVehicleController.TryGet()) current->SetEnabled(true);
  ChangeIngameSubstate(VechicleStateInGameSubstates::UnderPlayerControl);
  if (ControlManager* manager = ControlManager::instance.TryGet())
    if (ControlScheme* scheme = manager->selectedControlScheme.TryGet())
      scheme->PrepareInputDevices();
}

// An unknown name keeps the earlier selection. Only the reference changes here; enabling the
// controller is left to EnablePlayerControl or ResetVehicle.
void PlayerVehicle::SelectVehicleController(const std::string& controllerName) {
  engine::log::Info("Playervehicle SelectVehicleController: {}", controllerName);
  auto found = _vehicleControllersDict.find(controllerName);
  if (found == _vehicleControllersDict.end()) {
    engine::log::Error("{}(PlayerVehicle): Can't find VehicleController with name: {}",
                       object().name(), controllerName);
    return;
  }
  currentVehicleController = found->second;
}

void PlayerVehicle::ResetVehicleController() {
  if (QLVehicleController* current = currentVehicleController.TryGet()) current->ResetController();
}

void PlayerVehicle::MuteInput() {
  if (QLVehicleController* current = currentVehicleController.TryGet()) current->MuteInput();
}

void PlayerVehicle::UnMuteInput() {
  if (QLVehicleController* current = currentVehicleController.TryGet()) current->UnMuteInput();
}

void PlayerVehicle::EnableAutofire() {
  if (AutoFire* autoFire = GetComponent<AutoFire>()) autoFire->SetEnabled(true);
  if (auto* manual = GetComponent<ManualAutoSwitchingFireController>()) manual->SetEnabled(false);
}

void PlayerVehicle::DisableAutoFire() {
  if (AutoFire* autoFire = GetComponent<AutoFire>()) autoFire->SetEnabled(false);
  ControlManager* manager = ControlManager::instance.TryGet();
  ControlScheme* scheme = manager ? manager->selectedControlScheme.TryGet() : nullptr;
  if (!scheme || !scheme->primaryFireButton) return;
  if (auto* manual = GetComponent<ManualAutoSwitchingFireController>()) {
    manual->primaryWeaponFireButton = scheme->primaryFireButton;
    manual->SetEnabled(true);
  }
}

void PlayerVehicle::SetIsKinematic(bool isKinematic) {
  if (engine::RigidBody* body = m_rigidbody.TryGet())
    SwitchKinematic(*body, isKinematic, m_rigidBodyCollisionDetectionMode);
}

// Leaves the body dynamic, without gravity and at rest. Switching gravity off undoes
// StartDestructionDisplay, which turns it on for the fall.
void PlayerVehicle::ResetRigidBody() {
  engine::RigidBody* body = m_rigidbody.TryGet();
  if (!body) return;
  body->useGravity = false;
  SetIsKinematic(false);
  body->SetVelocity(glm::vec3(0));
  body->SetAngularVelocity(glm::vec3(0));
}

void PlayerVehicle::FreezePlayer(bool freezePosition, bool freezeRotation) {
  engine::RigidBody* body = m_rigidbody.TryGet();
  if (!body) return;
  body->SetFreezePosition(freezePosition, freezePosition, freezePosition);
  body->SetFreezeRotation(freezeRotation, freezeRotation, freezeRotation);
}

void PlayerVehicle::UnFreezePlayer() {
  if (engine::RigidBody* body = m_rigidbody.TryGet()) body->FreezeNone();
}

void PlayerVehicle::Hide() {
  if (engine::SceneObject* frame = airFrame.TryGet()) frame->SetActive(false);
}

void PlayerVehicle::Show() {
  if (engine::SceneObject* frame = airFrame.TryGet()) frame->SetActive(true);
}

// Makes a used or destroyed vehicle ready for another spawn. Routines stop first, so a destruction
// sequence still counting frames cannot report the old life's end after the reset. Preloaded hides
// the airframe; its meshes are enabled again so that they can be seen once InGame shows it.
// Listeners learn of the full health through the hit event, although nothing was hit.
void PlayerVehicle::ResetVehicle() {
  if (debug) engine::log::Debug("{}: resetting", object().name());
  StopAllRoutines();
  ChangeState(VehicleState::Preloaded);
  ChangeIngameSubstate(VechicleStateInGameSubstates::Idle);
  SetRenderMeshesEnabled(true);
  currentHealthPoints = static_cast<float>(maximumHealthPoints);
  OnPlayerVehicleHit.Raise(currentHealthPoints, static_cast<float>(maximumHealthPoints));
  ResetRigidBody();
  UnFreezePlayer();
  if (engine::SceneObject* frame = airFrame.TryGet()) frame->SetLocalPosition(glm::vec3(0));
  // Spawn points write the substate directly and rely on the controller being enabled here.
  if (QLVehicleController* current = currentVehicleController.TryGet()) {
    current->ResetController();
    current->SetEnabled(true);
  }
  _explosionTriggered = false;
  _splatterTriggered = false;
  _inGameSoundAudioObject.Stop();  // the handle is kept; it reads as not playing from now on
  if (auto* target = GetComponent<PlayerObjectiveTarget>()) target->Reset();
}

// The pose is set before the state changes, so the engine sound, which InGame starts at the
// object's position, begins at the spawn point.
void PlayerVehicle::SpawnPlayerVehicle(glm::vec3 position, glm::quat rotation) {
  if (debug) engine::log::Debug("{}: spawning", object().name());
  object().SetPositionAndRotation(position, rotation);
  SpawnPlayerVehicle();
}

void PlayerVehicle::SpawnPlayerVehicle() {
  object().SetActive(true);
  ChangeState(VehicleState::InGame);
}

void PlayerVehicle::Park() {
  ResetRigidBody();
  object().SetPositionAndRotation(m_parkedPosition, m_parkedRotation);
}

// --- per physics step ----------------------------------------------------------------------------

void PlayerVehicle::PhysicsStep() {
  const float seconds = engine::Time::physicsStepTime();
  Regenerate(seconds);
  FollowThrottleWithEnginePitch(seconds);
}

// The rate is a share of the maximum per second: with a maximum of 200 and a rate of 0.05, a step
// of 0.02 s adds 0.2 points. At full health no event is raised.
void PlayerVehicle::Regenerate(float seconds) {
  const float full = static_cast<float>(maximumHealthPoints);
  if (!UnderPlayerControl() || !autoGenerateHealth || currentHealthPoints >= full) return;
  // Clamped, and announced, so that the health bar follows and reaches full.
  currentHealthPoints =
      std::min(full, currentHealthPoints + seconds * healthGenerationPerSecond * full);
  OnPlayerVehicleHit.Raise(currentHealthPoints, full);
}

void PlayerVehicle::FollowThrottleWithEnginePitch(float seconds) {
  QLVehicleController* controller = currentVehicleController.TryGet();
  if (_inGameSoundAudioObject.empty() || !controller) return;
  // Full throttle forward aims at pitch 1.2, full reverse at 0.8, none at 1.
  const float target = 1 + kEnginePitchRange * std::clamp(controller->inputVelocity, -1.0f, 1.0f);
  const float pitch = _inGameSoundAudioObject.pitch();
  // Each step closes a share of the gap equal to its seconds: from 1 towards 1.2, a step of 0.02 s
  // gives 1.004. The clamp keeps a long step from overshooting the target.
  _inGameSoundAudioObject.SetPitch(pitch + (target - pitch) * std::clamp(seconds, 0.0f, 1.0f));
}

// --- collisions and damage ----------------------------------------------------------------------

float PlayerVehicle::CrashAngle(const engine::Contact& contact) const {
  if (contact.points.empty()) return 0;
  // Contact normals point from the obstacle towards us; the crash normal points into it, so
  // that flying straight into a wall reads 180 degrees and a graze 90.
  const glm::vec3 n = -contact.points.front().normal;
  const QLVehicleController* controller = currentVehicleController.TryGet();
  const glm::vec3 v = controller ? controller->velocityPreviousFrame : glm::vec3(0);
  const float lengths = glm::length(n) * glm::length(v);
  if (lengths < 1e-15f) return 0;
  // Flying at 45 degrees into a wall gives a cosine of about -0.71 and so 135 degrees. Rounding
  // can carry the quotient just past -1 or 1, where acos returns NaN; the clamp prevents that.
  return std::acos(std::clamp(-glm::dot(n, v) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

void PlayerVehicle::OnContactEnter(const engine::Contact& contact) {
  if (debug) engine::log::Debug("{} hit {}", object().name(), contact.object().name());
  if (!UnderPlayerControl()) return;
  const float angle = CrashAngle(contact);
  if (debug) engine::log::Debug("{}: crash angle {}", object().name(), angle);
  // The angle comes from the direction of the last velocity, whatever its size: drifting or
  // backing into something at walking pace reads as head-on as a dive into it does.
  const QLVehicleController* controller = currentVehicleController.TryGet();
  const float speed = controller ? glm::length(controller->velocityPreviousFrame) : 0.0f;
  if (angle > _instantDeathCrashAngleThreshold && speed >= _instantDeathMinimumSpeed) {
    VehicleDamage(kInstantDeathDamage);
    return;
  }
  // From here on things happen once per touch: `_splatterTriggered` blocks a repeat until
  // OnContactExit clears it, so several contacts that begin together hurt and bounce the vehicle
  // once.
  engine::SceneObject* splatter = GUISplatterEffectPrefab.TryGet();
  if (!splatter || _splatterTriggered) return;
  InstantiateLevelObject(*splatter, object().position(), glm::quat(1, 0, 0, 0));
  if (engine::SceneObject* effect = SurfaceContactEffectPrefab.TryGet())
    _surfaceContactEffectReference =
        InstantiateLevelObject(*effect, object().position(), glm::quat(1, 0, 0, 0));
  VehicleDamage(contactDamage);
  _splatterTriggered = true;
  if (engine::RigidBody* body = m_rigidbody.TryGet())
    body->AddForce(glm::vec3(0, kBounceForce, 0), engine::ForceMode::Force);
}

// Deals `contactDamage` on each call, with no scaling by time, so the loss while scraping along
// depends on how often contacts are reported.
void PlayerVehicle::OnContactStay(const engine::Contact&) {
  if (!UnderPlayerControl()) return;
  VehicleDamage(contactDamage);
  if (engine::SceneObject* effect = SurfaceContactEffectPrefab.TryGet())
    InstantiateLevelObject(*effect, object().position(), glm::quat(1, 0, 0, 0));
}

void PlayerVehicle::OnContactExit(const engine::Contact&) {
  _surfaceContactEffectReference = nullptr;
  _splatterTriggered = false;
}

// Once the level systems are ready, hits count only while a mission is in progress; before that,
// the mission test is skipped. A wreck takes no more damage, because Exploding has ended player
// control. Health is not clamped: 5 points and a damage of 10 report -5 to the listeners, who hear
// of the hit before the change to Exploding.
void PlayerVehicle::VehicleDamage(int damageAmount) {
  if (LevelSystems::isReady) {
    MissionManager* mission = LevelSystems::MissionManager();
    if (!mission || mission->state != MissionManager::State::InProgress) return;
  }
  if (!UnderPlayerControl() || currentHealthPoints <= 0) return;
  if (debug) engine::log::Debug("{}: damage {}", object().name(), damageAmount);
  if (FlashHit* flash = GetComponent<FlashHit>()) flash->FlashMe();
  currentHealthPoints -= static_cast<float>(damageAmount);
  if (engine::Audio::Exists()) engine::Audio::Get().Play("PlayerHitSound");
  OnPlayerVehicleHit.Raise(currentHealthPoints, static_cast<float>(maximumHealthPoints));
  if (currentHealthPoints <= 0) ChangeState(VehicleState::Exploading);
}

// --- destruction --------------------------------------------------------------------------------

void PlayerVehicle::SetRenderMeshesEnabled(bool enabled) {
  for (auto& mesh : _theRenderMeshes)
    if (engine::ModelRenderer* live = mesh.TryGet()) live->SetEnabled(enabled);
}

// Lets the body fall under gravity with its meshes hidden while the explosion stands in for it.
// `_explosionTriggered` allows one explosion until ResetVehicle clears it. An inactive object
// starts no sequence, and so no destroyed event follows from here.
void PlayerVehicle::StartDestructionDisplay() {
  if (engine::RigidBody* body = m_rigidbody.TryGet()) body->useGravity = true;
  SetRenderMeshesEnabled(false);
  SetIsKinematic(false);
  if (engine::SceneObject* explosion = ExplosionWhenDestroyed.TryGet();
      explosion && !_explosionTriggered) {
    explosionWhenDestroyedInstance =
        InstantiateLevelObject(*explosion, object().position(), object().rotation());
    _explosionTriggered = true;
  }
  if (object().active()) StartRoutine(DestructionSequence());
}

// Waits up to 20 frames, about a third of a second at 60 frames per second, and stops counting
// once the state is no longer Exploding. A vehicle without meshes skips the wait. Either way
// RaiseDestroyedAtEndOfFrame is started last.
engine::Routine PlayerVehicle::DestructionSequence() {
  if (!_theRenderMeshes.empty()) {
    for (int frame = 0; frame < kDestructionFrames; ++frame) {
      if (vehicleState != VehicleState::Exploading) break;
      co_await engine::NextFrame();
    }
    SetRenderMeshesEnabled(false);
  }
  if (debug)
    engine::log::Debug(
        "Player Destruction sequence finished and will send player vehicle destroyed event");
  StartRoutine(RaiseDestroyedAtEndOfFrame());
}

// The position is read after the wait, so listeners get the place the falling body has reached by
// then, not the place where it was hit.
engine::Routine PlayerVehicle::RaiseDestroyedAtEndOfFrame() {
  co_await engine::EndOfFrame();
  OnPlayerVehicleDestroyed.Raise(object().position());
}

// --- weapons and pooled objects -----------------------------------------------------------------

void PlayerVehicle::FireButtonPress(int weaponNumber, bool isDown) {
  if (weapons.empty()) return;
  PlayerTargeting* targeting = _playerTargeting.TryGet();
  FireButtonPress(weaponNumber, isDown, targeting ? targeting->targetProperties.TryGet() : nullptr);
}

void PlayerVehicle::FireButtonPress(int weaponNumber, bool isDown,
                                    TargetingProperties* targetProperties) {
  if (debug) engine::log::Debug("{}: fire {} {}", object().name(), weaponNumber, isDown);
  if (weapons.empty()) return;
  // Checked: a slot past the authored list is an authoring fault, not a crash. Releases come
  // every frame, so only a press is worth reporting.
  if (weaponNumber < 0 || static_cast<std::size_t>(weaponNumber) >= weapons.size()) {
    if (isDown)
      engine::log::Error("{}(PlayerVehicle): no weapon slot {}", object().name(), weaponNumber);
    return;
  }
  if (WeaponBaseClass* weapon = weapons[weaponNumber].TryGet())
    weapon->FireButtonPress(isDown, targetProperties);
}

engine::SceneObject* PlayerVehicle::InstantiateLevelObject(engine::SceneObject& prefab,
                                                           glm::vec3 position, glm::quat rotation) {
  return LevelObjectBaseClass::InstantiateLevelObject(prefab, position, rotation);
}

void PlayerVehicle::DestroyLevelObject(engine::SceneObject& instance) {
  LevelObjectBaseClass::DestroyLevelObject(instance);
}

// Lists what the level must pool for this vehicle: one explosion, one contact effect and whatever
// the launchers ask for. Entries are not merged, so two launchers that need the same prefab give
// two entries.
std::vector<SpawnObjectData> PlayerVehicle::LevelObjectPoolRequirements() const {
  std::vector<SpawnObjectData> requirements;
  if (ExplosionWhenDestroyed) requirements.emplace_back(ExplosionWhenDestroyed, 1);
  if (SurfaceContactEffectPrefab) requirements.emplace_back(SurfaceContactEffectPrefab, 1);
  // Every launcher's needs count, the first one's too: the vehicle lives outside the level, so
  // nothing else tells the level to pool the gun's rounds.
  for (const WeaponLauncher* launcher : object().GetComponentsInChildren<WeaponLauncher>(true))
    for (const SpawnObjectData& entry : launcher->LevelObjectPoolRequirements())
      if (entry.wanted()) requirements.push_back(entry);
  return requirements;
}

// SpawnPlayerVehicle goes through a lambda because it has two overloads and its bare address would
// be ambiguous; the operation uses the one that spawns at the current pose.
void PlayerVehicle::Describe(engine::Type<PlayerVehicle>& type) {
  type.Field("debug", &PlayerVehicle::debug)
      .Field("inGameSound", &PlayerVehicle::inGameSound)
      .Field("vehicleProperties", &PlayerVehicle::vehicleProperties)
      .Field("maximumHealthPoints", &PlayerVehicle::maximumHealthPoints)
      .Field("autoGenerateHealth", &PlayerVehicle::autoGenerateHealth)
      .Field("healthGenerationPerSecond", &PlayerVehicle::healthGenerationPerSecond)
      .Field("_instantDeathCrashAngleThreshold", &PlayerVehicle::_instantDeathCrashAngleThreshold)
      .Field("_instantDeathMinimumSpeed", &PlayerVehicle::_instantDeathMinimumSpeed,
             "units per second")
      .Field("contactDamage", &PlayerVehicle::contactDamage)
      .Field("defaultVehicleControllerName", &PlayerVehicle::defaultVehicleControllerName)
      .Field("SurfaceContactEffectPrefab", &PlayerVehicle::SurfaceContactEffectPrefab)
      .Field("ExplosionWhenDestroyed", &PlayerVehicle::ExplosionWhenDestroyed)
      .Field("GUISplatterEffectPrefab", &PlayerVehicle::GUISplatterEffectPrefab)
      .Field("airFrame", &PlayerVehicle::airFrame)
      .Field("weapons", &PlayerVehicle::weapons)
      .Operation("VehicleDamage", &PlayerVehicle::VehicleDamage)
      .Operation("EnableAutofire", &PlayerVehicle::EnableAutofire)
      .Operation("DisableAutoFire", &PlayerVehicle::DisableAutoFire)
      .Operation("ResetVehicle", &PlayerVehicle::ResetVehicle)
      .Operation("SpawnPlayerVehicle", "",
                 [](PlayerVehicle& v, const engine::Value&) { v.SpawnPlayerVehicle(); })
      .Operation("Pause", &PlayerVehicle::Pause)
      .Operation("UnPause", &PlayerVehicle::UnPause)
      .Operation("DisablePlayerControl", &PlayerVehicle::DisablePlayerControl)
      .Operation("ResetVehicleController", &PlayerVehicle::ResetVehicleController)
      .Operation("MuteInput", &PlayerVehicle::MuteInput)
      .Operation("UnMuteInput", &PlayerVehicle::UnMuteInput)
      .Operation("Hide", &PlayerVehicle::Hide)
      .Operation("Show", &PlayerVehicle::Show);
}
REGISTER_COMPONENT(PlayerVehicle, engine::Component);

}  // namespace game
