/*
 * Runs the cycle the debris explosions share: enabling puts the object back in its start state and
 * may set it off, and detonating marks the explosion as running and takes the visual effect from
 * the pool. The derived kinds add the motion of the pieces and draw on the helpers here for the
 * centre, the effect, the start pose and the spin. Nothing here calls KeepEffectAtCenter, so a
 * kind whose effect should follow the centre has to call it from its own update.
 */
#include "game/world/explosions/debris_explosion.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"

namespace game {

void DebrisExplosion::Describe(engine::Type<DebrisExplosion>& type) {
  type.Field("playOnEnable", &DebrisExplosion::playOnEnable)
      .Field("explosionCenterLocator", &DebrisExplosion::explosionCenterLocator)
      .Field("vfxExplosionPrefab", &DebrisExplosion::vfxExplosionPrefab, "template")
      .Operation("Detonate", &DebrisExplosion::Detonate)
      .Operation("Reset", &DebrisExplosion::Reset);
}
REGISTER_COMPONENT(DebrisExplosion, SpawnerBaseClass);

void PhysicsDebrisExplosion::Describe(engine::Type<PhysicsDebrisExplosion>& type) {
  type.Field("radius", &PhysicsDebrisExplosion::radius, "units")
      .Field("power", &PhysicsDebrisExplosion::power, "impulse")
      .Field("enableColliderDelay", &PhysicsDebrisExplosion::enableColliderDelay, "seconds");
}
REGISTER_COMPONENT(PhysicsDebrisExplosion, DebrisExplosion);

// Read afresh each time, as the destructible objects do: appending on every read would pool the
// effect once per read.
std::vector<SpawnObjectData> DebrisExplosion::LevelObjectPoolRequirements() const {
  std::vector<SpawnObjectData> requirements = m_objectPoolRequirements;
  if (vfxExplosionPrefab) requirements.emplace_back(vfxExplosionPrefab, 1);
  return requirements;
}

// The reset has to come first, because it clears the in-progress flag and would undo a detonation
// started before it.
void DebrisExplosion::OnEnable() {
  Reset();
  if (playOnEnable) Detonate();
}

void DebrisExplosion::Detonate() {
  _explosionInProgress = true;
  SpawnEffect(CenterPosition(), true);
}

void DebrisExplosion::Reset() { _explosionInProgress = false; }

glm::vec3 DebrisExplosion::CenterPosition() const {
  const engine::SceneObject* center = explosionCenterLocator.TryGet();
  return center ? center->position() : object().position();
}

void DebrisExplosion::SpawnEffect(glm::vec3 position, bool follow) {
  // The old effect is dropped before anything else, so a missing template or an unfollowed effect
  // cannot leave KeepEffectAtCenter moving the one from an earlier detonation.
  m_explosionInstance = nullptr;
  engine::SceneObject* prefab = vfxExplosionPrefab.TryGet();
  if (!prefab) return;
  engine::SceneObject* effect = InstantiateLevelObject(*prefab, position, glm::quat(1, 0, 0, 0));
  if (follow) m_explosionInstance = effect;
}

void DebrisExplosion::KeepEffectAtCenter() {
  engine::SceneObject* effect = m_explosionInstance.TryGet();
  if (!effect) return;
  if (!effect->activeSelf()) {
    m_explosionInstance = nullptr;
    return;
  }
  effect->SetPosition(CenterPosition());
}

void DebrisExplosion::ResetPieces(const std::vector<engine::Ref<engine::Collider>>& colliders,
                                  const std::vector<engine::Ref<engine::RigidBody>>& bodies) {
  for (const auto& collider : colliders)
    if (engine::Collider* piece = collider.TryGet()) piece->object().SetActive(true);
  for (const auto& entry : bodies) {
    engine::RigidBody* body = entry.TryGet();
    if (!body) continue;
    engine::SceneObject& piece = body->object();
    // The piece is switched off while it is moved and stilled, and comes back on only when its
    // pose, speeds and kinematic state are all set.
    piece.SetActive(false);
    piece.SetLocalPosition(glm::vec3(0));
    piece.SetLocalRotation(glm::quat(1, 0, 0, 0));
    body->SetVelocity(glm::vec3(0));
    body->SetAngularVelocity(glm::vec3(0));
    // Kinematic holds the piece in place until the explosion's own routine clears the flag.
    body->isKinematic = true;
    piece.SetActive(true);
  }
}

// The bound is per axis, not on the length: with a size of 10 each axis lies within -10 to 10, so
// the vector can be up to about 17.3 long.
glm::vec3 DebrisExplosion::RandomSpin(float size) {
  engine::Random& random = engine::World::Get().random();
  const float x = random.Range(-size, size);
  const float y = random.Range(-size, size);
  const float z = random.Range(-size, size);
  return {x, y, z};
}

}  // namespace game
