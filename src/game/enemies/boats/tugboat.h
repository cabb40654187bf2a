#pragma once

// The pirate tug: an enemy that winches a floating object in (a crate, or the obstacle that it
// drags into the shipping lane) and tows it along by its own motion. Destroyed, it lets go of
// what it tows. Its task (blocking the lane) drives it through the operations below.
//
// | operation (by name) | effect                                   |
// |---------------------|------------------------------------------|
// | UnloadCargo         | releases what it tows where it is        |
// | DropCargo           | lets it fall                             |

#include <glm/vec3.hpp>

#include "game/enemies/base/enemy_base_class.h"

namespace game {

class CargoContainer;

class Tugboat : public EnemyBaseClass {
 public:
  bool carryingCargo = false;
  engine::Ref<engine::SceneObject> cargoGameObject;  ///< What it tows.
  float cargoCableLength = 10;  ///< Units: a winched object this near counts as alongside.
  float winchSpeed = 0;         ///< Units a second at which it winches an object in.

  void LoadCargo(engine::SceneObject* newCargoGameObject);
  void UnloadCargo();
  void DropCargo();
  void WinchCargo(engine::SceneObject*) {}

  static void Describe(engine::Type<Tugboat>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Ref<CargoContainer> _cargoContainerComponent;
  glm::vec3 _previousPosition{0};
};

}  // namespace game
