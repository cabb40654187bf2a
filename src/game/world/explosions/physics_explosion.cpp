/*
 * Blows authored shards outward from one centre. Detonating plays the effect and the centre's
 * particles at once, while a routine waits, switches each shard to its flying physics and pushes
 * it, then waits again before applying the flying collision setting. The shards hold their own
 * pose and settings, so a reset is passed on to each of them.
 */
#include "game/world/explosions/physics_explosion.h"

#include "engine/math/vectors.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/field_codec.h"
#include "game/world/explosions/physics_explosion_shard.h"

namespace game {

void PhysicsExplosion::Describe(engine::Type<PhysicsExplosion>& type) {
  type.Field("delayShatter", &PhysicsExplosion::delayShatter, "seconds");
}
REGISTER_COMPONENT(PhysicsExplosion, PhysicsDebrisExplosion);

void PhysicsExplosion::OnCreate() {
  for (PhysicsExplosionShard* shard : object().GetComponentsInChildren<PhysicsExplosionShard>())
    shards.emplace_back(shard);
  // The particles are looked up once, at creation. A locator assigned later moves the centre of
  // the blast but not the particles that play.
  if (const engine::SceneObject* center = explosionCenterLocator.TryGet())
    m_centerParticles = center->GetComponent<engine::ParticleSystem>();
}

void PhysicsExplosion::Reset() {
  DebrisExplosion::Reset();
  for (const auto& entry : shards)
    if (PhysicsExplosionShard* shard = entry.TryGet()) shard->Reset();
}

// The effect is not kept: the centre's own particles mark the blast.
void PhysicsExplosion::Detonate() {
  _explosionInProgress = true;
  SpawnEffect(CenterPosition(), false);
  if (engine::ParticleSystem* particles = m_centerParticles.TryGet()) particles->Play();
  StartRoutine(Shatter());
}

engine::Routine PhysicsExplosion::Shatter() {
  co_await engine::Seconds(delayShatter);
  // Read after the delay and once for all shards, so they fly apart from a single point even if
  // the locator moved while waiting.
  const glm::vec3 center = CenterPosition();
  for (const auto& entry : shards) {
    PhysicsExplosionShard* shard = entry.TryGet();
    if (!shard) continue;
    // The flying physics must be in place before the impulses, because a shard still kinematic
    // from its rest would not react to them.
    shard->Activate();
    engine::RigidBody* body = shard->body();
    if (!body) continue;
    // Only the direction is kept, so distance does not weaken the push: with a power of 10, shards
    // 2 and 8 units out both get an impulse of 10.
    const glm::vec3 outward = engine::Normalized(body->object().position() - center);
    body->AddForce(outward * power, engine::ForceMode::Impulse);
    body->AddTorque(RandomSpin(power), engine::ForceMode::Impulse);
  }
  // Until this wait ends the colliders keep the resting setting that the shard's Reset gave them.
  co_await engine::Seconds(enableColliderDelay);
  for (const auto& entry : shards) {
    const PhysicsExplosionShard* shard = entry.TryGet();
    if (!shard) continue;
    if (auto* collider = shard->GetComponent<engine::Collider>())
      collider->SetEnabled(shard->inProgressSettings.enableCollision);
  }
}

}  // namespace game
