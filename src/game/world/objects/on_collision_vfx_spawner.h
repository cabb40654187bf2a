#pragma once

// Spawns an effect at the point where its object collides with something: once per enabling,
// and only for collisions with layer 1, by default; or at every collision.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class OnCollisionVFXSpawner : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> vfxPrefab;
  bool spawnOnlyOnce = true;
  glm::vec3 spawnOffset{0};  ///< Added to the contact point.

  bool spawned() const { return _spawned; }

  static void Describe(engine::Type<OnCollisionVFXSpawner>& type);

 protected:
  void OnContactEnter(const engine::Contact& contact) override;
  void OnDisable() override;

 private:
  bool _spawned = false;
};

}  // namespace game
