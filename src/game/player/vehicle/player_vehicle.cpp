#include "game/player/vehicle/player_vehicle.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/player/controls/control_manager.h"
#include "game/player/flight/ql_vehicle_controller.h"

namespace game {

std::map<std::string, engine::Ref<engine::SceneObject>>& PlayerVehicle::playerVehicles() {
  static std::map<std::string, engine::Ref<engine::SceneObject>> vehicles;
  return vehicles;
}

void PlayerVehicle::OnCreate() {
  if (!m_rigidbody) {
    m_rigidbody = GetComponent<engine::RigidBody>();
    if (engine::RigidBody* body = m_rigidbody.TryGet())
      m_rigidBodyCollisionDetectionMode = body->collisionDetection;
  }
  for (QLVehicleController* controller : object().GetComponents<QLVehicleController>()) {
    _vehicleControllers.emplace_back(controller);
    _vehicleControllersDict.emplace(controller->name(), controller);  // the first of a name wins
  }
  auto& vehicles = playerVehicles();
  if (!vehicles.contains(object().name())) ++numberOfPlayerVehicles;
  vehicles[object().name()] = engine::Ref<engine::SceneObject>(object());
  SetIsKinematic(true);
  initialized = true;
}

void PlayerVehicle::Start() {
  SelectVehicleController(defaultVehicleControllerName);
  currentHealthPoints = static_cast<float>(maximumHealthPoints);
  object().SetActive(false);
}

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
    case VehicleState::Exploading:
      DisablePlayerControl();
      break;
    case VehicleState::Idle:
    case VehicleState::Spawning:
      break;
  }
}

void PlayerVehicle::RunInGameSubstate() {
  using Sub = VechicleStateInGameSubstates;
  if (previousVehicleState == VehicleState::Paused &&
      inGameStateSubState == Sub::NotUnderPlayerControl) {
    if (previousInGameStateSubState == Sub::UnderPlayerControl) EnablePlayerControl(false);
    return;
  }
  switch (inGameStateSubState) {
    case Sub::TakeOff:
    case Sub::Landing:
      DisablePlayerControl();
      SetIsKinematic(true);
      break;
    case Sub::UnderPlayerControl:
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

void PlayerVehicle::SetIsKinematic(bool isKinematic) {
  engine::RigidBody* body = m_rigidbody.TryGet();
  if (!body) return;
  if (isKinematic) {
    body->collisionDetection = engine::CollisionDetection::Continuous;
    body->isKinematic = true;
  } else {
    body->isKinematic = false;
    body->collisionDetection = m_rigidBodyCollisionDetectionMode;
  }
}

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

void PlayerVehicle::ResetVehicle() {
  if (debug) engine::log::Debug("{}: resetting", object().name());
  StopAllRoutines();
  ChangeState(VehicleState::Preloaded);
  ChangeIngameSubstate(VechicleStateInGameSubstates::Idle);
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
}

void PlayerVehicle::SpawnPlayerVehicle(glm::vec3 position, glm::quat rotation) {
  if (debug) engine::log::Debug("{}: spawning", object().name());
  object().SetPositionAndRotation(position, rotation);
  SpawnPlayerVehicle();
}

void PlayerVehicle::SpawnPlayerVehicle() {
  object().SetActive(true);
  ChangeState(VehicleState::InGame);
}

void PlayerVehicle::Describe(engine::Type<PlayerVehicle>& type) {
  type.Field("debug", &PlayerVehicle::debug)
      .Field("maximumHealthPoints", &PlayerVehicle::maximumHealthPoints)
      .Field("defaultVehicleControllerName", &PlayerVehicle::defaultVehicleControllerName)
      .Field("airFrame", &PlayerVehicle::airFrame)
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
