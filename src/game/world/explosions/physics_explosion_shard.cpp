/*
 * Switches one debris piece between two sets of physics, resting and flying, and returns it to the
 * pose it was authored in. The pose is captured once, by whichever of creation or the first reset
 * comes first, and every later reset restores it.
 */
#include "game/world/explosions/physics_explosion_shard.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

void PhysicsSettings::Describe(engine::Type<PhysicsSettings>& type) {
  type.Field("useGravity", &PhysicsSettings::useGravity)
      .Field("isKinematic", &PhysicsSettings::isKinematic)
      .Field("enableCollision", &PhysicsSettings::enableCollision);
}
REGISTER_RECORD(PhysicsSettings);

void PhysicsExplosionShard::Describe(engine::Type<PhysicsExplosionShard>& type) {
  type.Field("initPhysicSettings", &PhysicsExplosionShard::initPhysicSettings)
      .Field("inProgressSettings", &PhysicsExplosionShard::inProgressSettings);
}
REGISTER_COMPONENT(PhysicsExplosionShard, engine::Component);

void PhysicsExplosionShard::OnCreate() {
  _rb = GetComponent<engine::RigidBody>();
  // A reset may already have captured the pose, and capturing again could record a piece that has
  // since moved.
  if (!_initialized) Initialize();
}

void PhysicsExplosionShard::Initialize() {
  _initialPos = object().localPosition();
  _initialRot = object().localRotation();
  _initialized = true;
}

void PhysicsExplosionShard::Reset() {
  // The pose has to be captured before it is written below, or the piece would jump to the zero
  // defaults.
  if (!_initialized) Initialize();
  engine::SceneObject& piece = object();
  piece.SetActive(false);
  piece.SetLocalPosition(_initialPos);
  piece.SetLocalRotation(_initialRot);
  if (engine::RigidBody* rigidbody = _rb.TryGet()) {
    // Kinematic is cleared first so the speeds are zeroed on a dynamic body; the configured
    // resting mode follows afterwards.
    rigidbody->isKinematic = false;
    rigidbody->SetVelocity(glm::vec3(0));
    rigidbody->SetAngularVelocity(glm::vec3(0));
    rigidbody->useGravity = initPhysicSettings.useGravity;
    rigidbody->isKinematic = initPhysicSettings.isKinematic;
  }
  piece.SetActive(true);
  if (auto* collider = GetComponent<engine::Collider>())
    collider->SetEnabled(initPhysicSettings.enableCollision);
}

// The collider is left alone here; PhysicsExplosion applies enableCollision itself, after its
// collider delay.
void PhysicsExplosionShard::Activate() {
  if (engine::RigidBody* rigidbody = _rb.TryGet()) {
    rigidbody->isKinematic = inProgressSettings.isKinematic;
    rigidbody->useGravity = inProgressSettings.useGravity;
  }
}

}  // namespace game
