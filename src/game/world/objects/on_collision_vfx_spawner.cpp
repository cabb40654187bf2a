/*
 * Answers a contact by spawning an effect at the first contact point plus an offset. With
 * spawnOnlyOnce, the _spawned flag and a layer test decide whether a contact counts. Disabling
 * clears the flag, so an object that is switched off and on again can spawn once more.
 */
#include "game/world/objects/on_collision_vfx_spawner.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

void OnCollisionVFXSpawner::Describe(engine::Type<OnCollisionVFXSpawner>& type) {
  type.Field("vfxPrefab", &OnCollisionVFXSpawner::vfxPrefab)
      .Field("spawnOnlyOnce", &OnCollisionVFXSpawner::spawnOnlyOnce)
      .Field("spawnOffset", &OnCollisionVFXSpawner::spawnOffset);
}
REGISTER_COMPONENT(OnCollisionVFXSpawner, engine::Component);

void OnCollisionVFXSpawner::OnContactEnter(const engine::Contact& contact) {
  const engine::SceneObject& other = contact.object();
  engine::log::Debug("OnCollisionVFXSpawner OnCollisionEnter name: {} obj layer: {}", other.name(),
                     other.layer());
  // The layer matters only with spawnOnlyOnce; without it, a contact with any layer goes on.
  if (spawnOnlyOnce && (_spawned || other.layer() != 1)) return;
  engine::SceneObject* effect = vfxPrefab.TryGet();
  if (!effect || contact.points.empty()) return;
  LevelObjectBaseClass::InstantiateLevelObject(*effect, contact.points.front().point + spawnOffset,
                                               glm::quat(1, 0, 0, 0));
  // Set only past the checks above, so a contact without points does not use up the single spawn.
  _spawned = true;
}

void OnCollisionVFXSpawner::OnDisable() { _spawned = false; }

}  // namespace game
