#pragma once

// The player object of the main scene: it holds the player's helicopters and the player camera
// and stays loaded for the whole game. It knows which vehicle is current, lists every
// registered vehicle by name, switches the current one by name, and spawns it for a level.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class PlayerVehicle;

class PlayerScript : public engine::Component {
 public:
  static inline engine::Ref<PlayerScript> instance;

  engine::Ref<engine::SceneObject> currentVehicle;
  engine::Ref<engine::SceneObject> defaultVehicle;
  engine::Ref<engine::SceneObject> _previousVehicle;
  engine::Ref<engine::SceneObject> playerCamera;
  bool isReady = false;
  /// The vehicles' own registry, not a copy: one registered later is still offered.
  std::map<std::string, engine::Ref<engine::SceneObject>>* _availableVehicles = nullptr;
  engine::Event<> OnPlayerVehicleChange;

  std::vector<std::string> GetVehicleNamesList() const;
  void SelectVehicleByName(const std::string& theNewVehicle);
  void SelectDefaultVehicle() {}

  /// The current player (the player manager's, else the one player object) and its vehicle.
  static PlayerScript* CurrentPlayer();
  /// The current player's helicopter object, and the vehicle on it; none before one is chosen.
  static engine::SceneObject* CurrentPlayerVehicleObject();
  static PlayerVehicle* CurrentPlayerVehicle();
  void Spawn(glm::vec3 position, glm::quat rotation);
  void Spawn();

  static void Describe(engine::Type<PlayerScript>& type);

 protected:
  void OnCreate() override { instance = this; }
  void Start() override;

 private:
  engine::Routine ActivateWhenGameSystemsAreReady();
};

}  // namespace game
