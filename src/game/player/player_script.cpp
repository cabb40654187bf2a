/*
 * Answers who the current player and vehicle are, and moves control from one vehicle to another.
 * The static lookups form a chain, from player to vehicle object to its PlayerVehicle, and give
 * null as soon as a link is missing. Vehicles come from the registry that PlayerVehicle hands out;
 * Start keeps a pointer to it, then waits for the game systems before activating the current
 * vehicle. Selecting by name changes which vehicle is current, and Spawn resets and places
 * whichever one that is.
 */
#include "game/player/player_script.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"
#include "game/world/camera/follow_camera_script.h"

namespace game {

PlayerScript* PlayerScript::CurrentPlayer() {
  // The player manager's own instance exists before the game systems' registry is bound.
  PlayerManager* players = PlayerManager::instance.TryGet();
  if (PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr) return player;
  return instance.TryGet();
}

engine::SceneObject* PlayerScript::CurrentPlayerVehicleObject() {
  PlayerScript* player = CurrentPlayer();
  return player ? player->currentVehicle.TryGet() : nullptr;
}

PlayerVehicle* PlayerScript::CurrentPlayerVehicle() {
  engine::SceneObject* vehicle = CurrentPlayerVehicleObject();
  return vehicle ? vehicle->GetComponent<PlayerVehicle>() : nullptr;
}

void PlayerScript::Start() {
  _availableVehicles = &PlayerVehicle::playerVehicles();
  StartRoutine(ActivateWhenGameSystemsAreReady());
}

// isReady turns true after the vehicle has been activated, and also when no vehicle is set.
engine::Routine PlayerScript::ActivateWhenGameSystemsAreReady() {
  co_await engine::Until([] { return GameSystems::isReady; });
  if (engine::SceneObject* vehicle = currentVehicle.TryGet()) vehicle->SetActive(true);
  isReady = true;
}

std::vector<std::string> PlayerScript::GetVehicleNamesList() const {
  std::vector<std::string> names;
  // Before Start the pointer is still null, so the registry is read directly. Both branches yield
  // a reference, with no copy made.
  const auto& vehicles = _availableVehicles ? *_availableVehicles : PlayerVehicle::playerVehicles();
  // Entries whose reference is empty are left out, and names follow the map's sorted order.
  for (const auto& [name, vehicle] : vehicles)
    if (vehicle) names.push_back(name);
  return names;
}

void PlayerScript::SelectVehicleByName(const std::string& theNewVehicle) {
  const auto& vehicles = _availableVehicles ? *_availableVehicles : PlayerVehicle::playerVehicles();
  auto found = vehicles.find(theNewVehicle);
  engine::SceneObject* next = found == vehicles.end() ? nullptr : found->second.TryGet();
  // An unknown name and a vehicle that no longer exists are treated alike. Nothing has been
  // changed at this point, so the current vehicle stays in use.
  if (!next) {
    engine::log::Error("Vehicle Not found, no vehicle selected");
    return;
  }
  engine::SceneObject* previous = currentVehicle.TryGet();
  _previousVehicle = previous;
  if (previous) previous->SetActive(false);
  currentVehicle = next;
  // The new vehicle takes the old one's place in the world; with no previous vehicle it keeps its
  // own pose.
  if (previous) next->SetPositionAndRotation(previous->position(), previous->rotation());

  engine::RigidBody* body = next->GetComponent<engine::RigidBody>();
  engine::RigidBody* oldBody = previous ? previous->GetComponent<engine::RigidBody>() : nullptr;
  if (body) {
    // A kinematic body is not driven by its velocity, so motion carries over only to a dynamic
    // one.
    if (!body->isKinematic && oldBody) {
      body->SetVelocity(oldBody->velocity());
      body->SetAngularVelocity(oldBody->angularVelocity());
    }
    body->collisionDetection = engine::CollisionDetection::Continuous;
  }
  PlayerVehicle* nextVehicle = next->GetComponent<PlayerVehicle>();
  PlayerVehicle* oldVehicle = previous ? previous->GetComponent<PlayerVehicle>() : nullptr;
  if (nextVehicle && oldVehicle) nextVehicle->vehicleState = oldVehicle->vehicleState;

  // Only a paused level shows the new vehicle at once; elsewhere a spawn brings it in.
  engine::SceneObject* levelSystems = engine::World::Get().Find("LevelSystems");
  const LevelManager* level =
      levelSystems ? levelSystems->GetComponentInChildren<LevelManager>() : nullptr;
  if (level && level->levelState == LevelState::Paused) next->SetActive(true);
  if (engine::SceneObject* camera = playerCamera.TryGet())
    if (FollowCameraScript* follow = camera->GetComponent<FollowCameraScript>())
      follow->objectToFollow = next;
  // Raised last, so listeners find the new vehicle, its motion and the camera's target already in
  // place.
  OnPlayerVehicleChange.Raise();
}

void PlayerScript::Spawn(glm::vec3 position, glm::quat rotation) {
  PlayerVehicle* vehicle = currentVehicle ? currentVehicle->GetComponent<PlayerVehicle>() : nullptr;
  if (!vehicle) return;
  // The reset comes before the spawn, so that it cannot wipe what the spawn sets.
  vehicle->ResetVehicle();
  vehicle->SpawnPlayerVehicle(position, rotation);
}

// Keeps the same order as the placed spawn, but leaves the choice of position to the vehicle.
void PlayerScript::Spawn() {
  PlayerVehicle* vehicle = currentVehicle ? currentVehicle->GetComponent<PlayerVehicle>() : nullptr;
  if (!vehicle) return;
  vehicle->ResetVehicle();
  vehicle->SpawnPlayerVehicle();
}

void PlayerScript::Describe(engine::Type<PlayerScript>& type) {
  type.Field("currentVehicle", &PlayerScript::currentVehicle)
      .Field("defaultVehicle", &PlayerScript::defaultVehicle)
      .Field("playerCamera", &PlayerScript::playerCamera)
      .Operation("SelectVehicleByName", &PlayerScript::SelectVehicleByName)
      .Operation("Spawn", "", [](PlayerScript& player, const engine::Value&) { player.Spawn(); });
}
REGISTER_COMPONENT(PlayerScript, engine::Component);

}  // namespace game
