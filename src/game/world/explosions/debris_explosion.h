#pragma once

// What every pooled debris explosion shares. The template is an object whose children are the
// debris pieces; each time the pooled instance is enabled it puts the pieces back in their start
// pose and, with `playOnEnable`, detonates: it takes its visual effect from the level's pool at
// the explosion centre, keeps it at the centre while it is its own, and then throws the pieces
// in the way of the kind of explosion.
//
// | operation (by name) | effect                                     |
// |---------------------|--------------------------------------------|
// | Detonate            | sets the explosion off                     |
// | Reset               | puts every piece back, stops the explosion |

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/ref.h"
#include "game/level/objects/i_level_object_pool_requirements.h"
#include "game/level/objects/spawner_base_class.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace game {

class DebrisExplosion : public SpawnerBaseClass, public ILevelObjectPoolRequirements {
 public:
  bool playOnEnable = false;
  engine::Ref<engine::SceneObject> explosionCenterLocator;  ///< None: this object.
  engine::Ref<engine::SceneObject> vfxExplosionPrefab;      ///< Optional template.

  /// The effect taken at the last detonation, while the pool has not taken it back.
  engine::SceneObject* explosionInstance() const { return m_explosionInstance.TryGet(); }

  /// One entry for the effect when there is one.
  std::vector<SpawnObjectData> LevelObjectPoolRequirements() const override;

  virtual void Detonate();
  /// Each kind puts its own pieces back and then calls this one.
  virtual void Reset() = 0;

  static void Describe(engine::Type<DebrisExplosion>& type);

 protected:
  void OnEnable() override;

  glm::vec3 CenterPosition() const;
  /// Takes the effect from the pool at `position`, and remembers it when `follow` is set.
  void SpawnEffect(glm::vec3 position, bool follow);
  /// Keeps the remembered effect at the centre; once the pool has it back it is forgotten,
  /// since the pool may already have lent it to another explosion.
  void KeepEffectAtCenter();
  /// Every collider's object on, every body at rest at its parent's origin and kinematic.
  static void ResetPieces(const std::vector<engine::Ref<engine::Collider>>& colliders,
                          const std::vector<engine::Ref<engine::RigidBody>>& bodies);
  /// Each axis uniform in -size..size, from the logic generator.
  static glm::vec3 RandomSpin(float size);

  bool _explosionInProgress = false;

 private:
  std::vector<SpawnObjectData> m_objectPoolRequirements;
  engine::Ref<engine::SceneObject> m_explosionInstance;
};

/// The explosions that throw their pieces by physics impulses.
class PhysicsDebrisExplosion : public DebrisExplosion {
 public:
  float radius = 5;               ///< Units.
  float power = 10;               ///< Impulse per piece, and the spin's half-range.
  float enableColliderDelay = 1;  ///< Seconds after the push.

  static void Describe(engine::Type<PhysicsDebrisExplosion>& type);
};

}  // namespace game
