#pragma once

// The pirate lift helicopter: an enemy with a winch. It lowers a cable with a clamp until the
// clamp meets a crate (an object tagged `tagOnObjectToPickup`), clamps it, winds the cable up and
// carries the crate under it. Its task (the cargo lift) and the scripted helicopter AI drive it
// through the operations below. Shot down with a crate, it drops the crate into the sea; sent
// back to its pool at its base, it takes the crate with it.
//
// The cable's look is made every frame after all updates from the pivot under the helicopter:
// the clamp hangs straight below by the cable's length, the held crate hangs from the clamp, and
// the visible cable is stretched between the two.
//
// | operation (by name) | effect                                  |
// |---------------------|-----------------------------------------|
// | LowerWinch          | lowers the clamp onto the crate below   |
// | RaiseWinch          | winds the cable up                      |
// | UnloadCargo         | removes the held crate                  |
// | DropCargo           | lets the held crate fall                |

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/routine.h"
#include "game/enemies/base/enemy_base_class.h"

namespace game {

class CargoContainer;

class PirateHelicopter : public EnemyBaseClass {
 public:
  bool carryingCargo = false;                         ///< Counts as loaded.
  bool winchInUse = false;                            ///< The winch is moving.
  engine::Ref<engine::SceneObject> cargoGameObject;   ///< The crate in the clamp.
  float winchedUpCableLength = 10;                    ///< Units of cable when wound up.
  std::uint32_t rayCastLayerMaskToWinchPosition = 0;  ///< What the downward winch ray can hit.
  engine::Ref<engine::SceneObject> cargoClamp;        ///< At the cable's lower end.
  engine::Ref<engine::SceneObject> clampPivot;        ///< The cable's upper end.
  engine::Ref<engine::SceneObject> winchCable;        ///< Stretched along its own y axis.
  std::string tagOnObjectToPickup = "Cargo";
  engine::Ref<engine::SceneObject> clampRotationTargetTransform;  ///< The clamp turns to its yaw.
  glm::vec3 cargoClampedGrabOffset{0};  ///< Crate minus clamp position when clamped.

  void LoadCargo(engine::SceneObject* newCargoGameObject);
  void ClampCargo(engine::SceneObject* newCargoGameObject);
  void UnloadCargo();
  void DropCargo();
  void LowerWinch();
  void RaiseWinch();

  float cableLength() const { return _cargoCableCurrentLength; }
  /// The last lowering met a crate below; false once it gave up the search.
  bool winchReachedCargo() const { return m_winchReachedCargo; }

  static void Describe(engine::Type<PirateHelicopter>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Routine OperateWinch(bool directionDown);
  void StartWinch(bool directionDown);
  void ForgetCargo();

  float _cargoCableCurrentLength = 10;
  float _cableTargetLength = 10;
  engine::Ref<CargoContainer> _cargoContainerComponent;
  glm::vec3 _raycastHitPosition{0};
  engine::RoutineHandle _winch;
  bool m_winchReachedCargo = false;
};

}  // namespace game
