/*
 * Turns a new contact into one damage call on the body that was hit. The tag picks the branch,
 * that branch's include flag can veto it, and a body with none of the four tags is ignored. No
 * state is kept between contacts, so each one charges the full `amount`.
 */
#include "game/world/objects/collision_damage.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "game/enemies/base/basic_enemy.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/objects/destructible_object.h"

namespace game {

void CollisionDamage::Describe(engine::Type<CollisionDamage>& type) {
  type.Field("amount", &CollisionDamage::amount, "damage per collision")
      .Field("includeDestructibleObjects", &CollisionDamage::includeDestructibleObjects)
      .Field("includeEnemies", &CollisionDamage::includeEnemies)
      .Field("includePlayer", &CollisionDamage::includePlayer);
}
REGISTER_COMPONENT(CollisionDamage, engine::Component);

void CollisionDamage::OnContactEnter(const engine::Contact& contact) {
  engine::RigidBody* body = contact.body.TryGet();
  // A contact without a rigid body has no object to read a tag from.
  if (!body) return;
  engine::SceneObject& other = body->object();
  if (other.CompareTag("DestructibleObject") || other.CompareTag("CargoShip")) {
    if (!includeDestructibleObjects) return;
    // The tag alone is not enough: a tagged object without the component takes no damage.
    if (auto* destructible = other.GetComponent<DestructibleObject>())
      destructible->HitByCollision(amount);
  } else if (other.CompareTag("PlayerVehicle")) {
    // By name: the helicopter describes its damage operation.
    if (includePlayer && other.GetComponent<PlayerVehicle>()) other.Send("VehicleDamage", amount);
  } else if (other.CompareTag("Enemy")) {
    if (!includeEnemies) return;
    if (auto* enemy = other.GetComponent<BasicEnemy>()) enemy->HitByCollision(amount);
  }
}

}  // namespace game
