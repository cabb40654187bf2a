#pragma once

// The main scene's side of the player for level tests: the player object with one helicopter,
// its flight controller and its camera, and a control manager whose scheme has a pause button
// and built-in devices. The player manager comes with the level scene's text and stands on the
// database registered here. The scene text goes before the level's own; `Bind` wires what the
// real start-up chain would.

#include <memory>
#include <string>

#include "engine/testing/test_scene.h"

#include "game/core/data/game_database.h"
#include "game/core/services/dependency_locator.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_button.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/player_script.h"
#include "game/player/schemes/control_scheme.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"

namespace game::testing {

inline std::string PlayerSceneText() {
  return R"(
- name: Player
  components: [PlayerScript: {currentVehicle: Heli, playerCamera: Camera}]
  children:
    - name: Heli
      components:
        - RigidBody: {useGravity: false}
        - QLVehicleController: {properties: {name: Fly}}
        - PlayerVehicle: {defaultVehicleControllerName: Fly}
    - name: Camera
- name: ControlManager
  components: [ControlManager]
- name: Scheme
  active: false
  components:
    - ControlScheme: {aimInputDevice: Aim, adhocInputDevice: Adhoc, velocityInputDevice: Throttle, pauseButton: Pause}
  children:
    - {name: Aim, components: [QLDualAxisInputDevice: {deviceType: BuiltIn}]}
    - {name: Adhoc, components: [QLDualAxisInputDevice: {deviceType: BuiltIn}]}
    - {name: Throttle, components: [QLSingleAxisInputDevice: {deviceType: BuiltIn}]}
    - {name: Pause, components: [QLButton]}
)";
}

/// Registers the database the player manager is made with; construct before the scene.
inline void RegisterPlayerDatabase() {
  DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
}

/// What the start-up chain does: the player manager knows the player, the control manager its
/// scheme, and the flight controller has set itself up.
inline void BindPlayer(engine::TestScene& scene) {
  PlayerManager::instance->currentPlayer = PlayerScript::instance;
  ControlManager::instance->selectedControlScheme = scene["Scheme"].GetComponent<ControlScheme>();
  scene["Player/Heli"].GetComponent<QLVehicleController>()->initialized = true;
}

inline PlayerVehicle& Helicopter(engine::TestScene& scene) {
  return *scene["Player/Heli"].GetComponent<PlayerVehicle>();
}

inline QLButton& PauseButton(engine::TestScene& scene) {
  return *scene["Scheme/Pause"].GetComponent<QLButton>();
}

}  // namespace game::testing
