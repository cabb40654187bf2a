/*
 * Throws the pieces of a detonated object towards the camera. OnCreate gathers the colliders and
 * bodies once, Reset hands both lists to ResetPieces, and Detonate starts separate routines for
 * gravity and for the push. The routines test each entry before use, because a piece may be gone
 * by the time a delay ends.
 */
#include "game/world/explosions/controlled_physics_explosion.h"

#include "engine/math/vectors.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "game/core/extensions/vector3_extensions.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/screen_manager.h"

namespace game {

void ControlledPhysicsExplosion::Describe(engine::Type<ControlledPhysicsExplosion>& type) {
  type.Field("delayPhysics", &ControlledPhysicsExplosion::delayPhysics, "seconds")
      .Field("delayGravity", &ControlledPhysicsExplosion::delayGravity, "seconds")
      .Field("enableColliders", &ControlledPhysicsExplosion::enableColliders);
}
REGISTER_COMPONENT(ControlledPhysicsExplosion, PhysicsDebrisExplosion);

void ControlledPhysicsExplosion::OnCreate() {
  for (engine::Collider* collider : object().GetComponentsInChildren<engine::Collider>())
    m_colliders.emplace_back(collider);
  for (engine::RigidBody* body : object().GetComponentsInChildren<engine::RigidBody>(true))
    m_rigidBodies.emplace_back(body);
}

void ControlledPhysicsExplosion::Reset() {
  DebrisExplosion::Reset();
  ResetPieces(m_colliders, m_rigidBodies);
}

void ControlledPhysicsExplosion::Detonate() {
  DebrisExplosion::Detonate();
  StartRoutine(GravityAfter(delayGravity));
  StartRoutine(Push());
}

void ControlledPhysicsExplosion::Update() { KeepEffectAtCenter(); }

glm::vec3 ControlledPhysicsExplosion::CameraPosition() const {
  // The current world camera's rig comes first, then the main camera, then this object's own
  // position, so the caller gets a point even before the game systems are ready.
  if (GameSystems::isReady) {
    if (const ScreenManager* screens = ScreenManager::instance.TryGet()) {
      if (const engine::SceneObject* rig = screens->CurrentWorldCamera()) return rig->position();
    }
  }
  const engine::Camera* camera = engine::Camera::main();
  return camera ? camera->object().position() : object().position();
}

engine::Routine ControlledPhysicsExplosion::GravityAfter(float seconds) {
  co_await engine::Seconds(seconds);
  for (const auto& entry : m_rigidBodies)
    if (engine::RigidBody* body = entry.TryGet()) body->useGravity = true;
}

engine::Routine ControlledPhysicsExplosion::Push() {
  co_await engine::Seconds(delayPhysics);
  const glm::vec3 center = CenterPosition();
  const glm::vec3 camera = CameraPosition();
  for (const auto& entry : m_rigidBodies) {
    engine::RigidBody* body = entry.TryGet();
    if (!body) continue;
    // A kinematic body does not respond to forces, so this must come before the impulses.
    body->isKinematic = false;
    // Each body gets its own random offset, so the pieces spread instead of sharing one direction.
    // Normalizing keeps the distance to the camera out of the impulse, whose size comes from
    // power.
    const glm::vec3 aim = camera + Vector3Extensions::Random(glm::vec3(0), 0, radius);
    body->AddForce(engine::Normalized(aim - center) * power, engine::ForceMode::Impulse);
    body->AddTorque(RandomSpin(power), engine::ForceMode::Impulse);
  }
  // This countdown starts at the push, Detonate's at the detonation: with delayPhysics 1 and
  // delayGravity 2, gravity is set at 2 and again at 3 seconds.
  StartRoutine(GravityAfter(delayGravity));
  if (!enableColliders) co_return;
  co_await engine::Seconds(enableColliderDelay);
  for (const auto& entry : m_rigidBodies) {
    if (engine::RigidBody* body = entry.TryGet()) {
      body->isKinematic = false;
      body->useGravity = true;
    }
  }
}

}  // namespace game
