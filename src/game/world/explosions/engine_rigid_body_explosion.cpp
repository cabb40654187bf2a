/*
 * Sends the pieces off as a wave: after a delay, one routine frees a body, gives it a blast, a
 * shove toward the main camera and a random spin, then pauses before the next. The child colliders
 * and bodies are gathered once at creation, and both the reset and the push work from those lists.
 * Meanwhile the per-frame update keeps the effect at the centre.
 */
#include "game/world/explosions/engine_rigid_body_explosion.h"

#include "engine/math/vectors.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

namespace {

constexpr float kTowardCameraImpulse = 10000;
constexpr int kFramesBetweenPushes = 3;

}  // namespace

void EngineRigidBodyExplosion::Describe(engine::Type<EngineRigidBodyExplosion>& type) {
  type.Field("delayPhysics", &EngineRigidBodyExplosion::delayPhysics, "seconds")
      .Field("enableColliders", &EngineRigidBodyExplosion::enableColliders);
}
REGISTER_COMPONENT(EngineRigidBodyExplosion, PhysicsDebrisExplosion);

void EngineRigidBodyExplosion::OnCreate() {
  for (engine::Collider* collider : object().GetComponentsInChildren<engine::Collider>())
    colliders.emplace_back(collider);
  for (engine::RigidBody* body : object().GetComponentsInChildren<engine::RigidBody>())
    rigidBodies.emplace_back(body);
}

void EngineRigidBodyExplosion::Reset() {
  DebrisExplosion::Reset();
  ResetPieces(colliders, rigidBodies);
}

// The effect starts at this object and is then kept at the centre.
void EngineRigidBodyExplosion::Detonate() {
  // These steps stand in for the base Detonate, which would place the effect at the centre from
  // the start.
  _explosionInProgress = true;
  SpawnEffect(object().position(), true);
  StartRoutine(Push());
}

void EngineRigidBodyExplosion::Update() { KeepEffectAtCenter(); }

engine::Routine EngineRigidBodyExplosion::Push() {
  co_await engine::Seconds(delayPhysics);
  for (const auto& entry : rigidBodies) {
    engine::RigidBody* body = entry.TryGet();
    if (!body) continue;
    // The centre is read again for each piece, since the wave spans many frames and the locator
    // may move meanwhile.
    const glm::vec3 center = CenterPosition();
    // ResetPieces left the body kinematic, and a kinematic body does not respond to impulses, so
    // this must precede the forces.
    body->isKinematic = false;
    body->useGravity = true;
    body->AddExplosionForce(power, center, radius, 0, engine::ForceMode::Impulse);
    if (const engine::Camera* camera = engine::Camera::main()) {
      // The direction runs from the centre, not from the piece, so neighbouring pieces are shoved
      // the same way. Without a main camera only the blast and the spin act.
      const glm::vec3 toCamera = engine::Normalized(camera->object().position() - center);
      body->AddForce(toCamera * kTowardCameraImpulse, engine::ForceMode::Impulse);
    }
    body->AddTorque(RandomSpin(power), engine::ForceMode::Impulse);
    // The pause is worked out from the current frame time: at 60 frames a second it is 3 / 60 =
    // 0.05 seconds, so 20 pieces take about a second.
    co_await engine::Seconds(kFramesBetweenPushes * engine::Time::frameTime());
  }
  if (!enableColliders) co_return;
  co_await engine::Seconds(enableColliderDelay);
  for (const auto& entry : rigidBodies) {
    engine::RigidBody* body = entry.TryGet();
    if (!body) continue;
    if (auto* collider = body->object().GetComponent<engine::Collider>())
      collider->SetEnabled(false);
    body->useGravity = true;
  }
}

}  // namespace game
