#pragma once

// A debris explosion of authored shards: each shard rests with physics of its own and is blown
// straight out from the centre, spinning; the centre's particles play as it goes off.

#include <vector>

#include "engine/scene/routine.h"
#include "game/world/explosions/debris_explosion.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PhysicsExplosionShard;

class PhysicsExplosion : public PhysicsDebrisExplosion {
 public:
  float delayShatter = 1;  ///< Seconds from the detonation to the push.

  void Detonate() override;
  void Reset() override;

  static void Describe(engine::Type<PhysicsExplosion>& type);

 protected:
  void OnCreate() override;

 private:
  engine::Routine Shatter();

  std::vector<engine::Ref<PhysicsExplosionShard>> shards;
  engine::Ref<engine::ParticleSystem> m_centerParticles;
};

}  // namespace game
