#pragma once

// Quick evasive pushes sideways and, within an altitude band, vertically. Its `inputThreshold`
// also decides when the airframe banks for an evasive move. A record inside the flight
// controller.

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "game/player/flight/orthohonal_movement_controller.h"

namespace engine {
class RigidBody;
class SceneObject;
}  // namespace engine

namespace game {

enum class EvasiveModes { Helicopter = 0, Airplane = 1, AirplaneAccelerometer = 2 };
ENUM_NAMES(EvasiveModes, Helicopter, Airplane, AirplaneAccelerometer);

struct EvasiveMovementController {
  using Mode = MovementMode;

  EvasiveModes evasiveMode = EvasiveModes::Helicopter;
  float inputThreshold = 0;
  float evasiveMovementFactor = 0;
  float minAltitude = 0;
  float maxAltitude = 0;
  engine::Ref<engine::SceneObject> m_owner;
  engine::Ref<engine::RigidBody> m_ownerRigidbody;
  engine::Ref<engine::SceneObject> m_ownerTransform;
  Mode mode = Mode::Both;
  float m_horizontalInputAmount = 0;
  float m_verticalInputAmount = 0;

  engine::SceneObject* owner() const { return m_owner.TryGet(); }
  /// Also takes the owner's body and placement.
  void SetOwner(engine::SceneObject* owner);

  void UpdateEvasiveMovement(float horizontalInputAmount, float verticalInputAmount);
  void EvasiveModeHelicopter();
  void EvasiveModeAirplane();
  void EvasiveModeAirplaneAccelerometer();
  /// Inside the band, or below it while climbing. The argument is kept for callers; the stored
  /// vertical input decides.
  bool ValidateVerticalInputAgainstAltitudeLimits(float input) const;
  void Reset() {}

  static void Describe(engine::Type<EvasiveMovementController>& type);

 private:
  void PushSideways();
};

}  // namespace game
