/*
 * Turns trigger contacts into damage over time. The enter and exit callbacks only keep a touching
 * flag and refill the grind counter; Update does the harm, and only while the player is flying.
 * Each frame of contact drains the counter, and the frame that finds it empty delivers the kick
 * and refills it.
 */
#include "game/player/effects/rotor_collision_damage.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

namespace {
constexpr float kGrindTorque = 10'000'000;
constexpr float kKickTorque = 50'000'000;
}  // namespace

void RotorCollisionDamage::OnCreate() {
  m_collider = GetComponent<engine::Collider>();
  // A vehicle set in the scene data wins over the parent search. Without either, Update returns at
  // once.
  if (!thePlayerVehicle) thePlayerVehicle = object().GetComponentInParent<PlayerVehicle>();
  if (PlayerVehicle* vehicle = thePlayerVehicle.TryGet())
    playerRigidBody = vehicle->GetComponent<engine::RigidBody>();
}

// Other trigger volumes (rings, zones round a boat) are not something the rotor can strike.
void RotorCollisionDamage::OnTriggerEnter(engine::Collider& other) {
  if (!other.isTrigger) _isColliding = true;
}

void RotorCollisionDamage::OnTriggerExit(engine::Collider& other) {
  if (other.isTrigger) return;
  _isColliding = false;
  // Leaving a solid collider refills the counter, so separate short touches do not add up to a
  // kick.
  health = _maxHealth;
}

void RotorCollisionDamage::Update() {
  PlayerVehicle* vehicle = thePlayerVehicle.TryGet();
  if (!vehicle) return;
  // A vehicle put back to Preloaded may be moved away from what it was touching, so an old contact
  // is dropped here rather than left to an exit event.
  if (vehicle->vehicleState == VehicleState::Preloaded) _isColliding = false;
  const bool flown =
      vehicle->vehicleState == VehicleState::InGame &&
      vehicle->inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
  if (!flown || !_isColliding) return;
  engine::RigidBody* body = playerRigidBody.TryGet();
  const glm::vec3 axis = object().right();
  if (health > 0) {
    // From 100 at 2 a frame, the counter reaches 0 after 50 frames of grinding. Frame 51 takes the
    // other branch: a kick, with no sparks and no damage.
    health -= kDamagePerFrame;
    if (body) body->AddTorque(axis * kGrindTorque, engine::ForceMode::Force);
    contactPoint = object().position();
    if (engine::SceneObject* sparks = hitEffect.TryGet())
      LevelObjectBaseClass::InstantiateLevelObject(*sparks, contactPoint, glm::quat(1, 0, 0, 0));
    vehicle->VehicleDamage(kDamagePerFrame);
  } else {
    // An impulse acts in full at once, whereas the grinding torque above is a force spread over
    // the physics step.
    if (body) body->AddTorque(axis * kKickTorque, engine::ForceMode::Impulse);
    health = _maxHealth;
  }
}

void RotorCollisionDamage::Describe(engine::Type<RotorCollisionDamage>& type) {
  type.Field("hitEffect", &RotorCollisionDamage::hitEffect)
      .Field("thePlayerVehicle", &RotorCollisionDamage::thePlayerVehicle)
      .Field("amount", &RotorCollisionDamage::amount)
      .Field("health", &RotorCollisionDamage::health)
      .Operation("Reset", &RotorCollisionDamage::Reset);
}
REGISTER_COMPONENT(RotorCollisionDamage, engine::Component);

}  // namespace game
