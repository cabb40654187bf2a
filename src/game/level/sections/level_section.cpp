/*
 * Turns each enabling of a section into one SpawnEnemy call on its spawn point; a reference that
 * yields no spawner is skipped, so the section then does nothing.
 */
#include "game/level/sections/level_section.h"

#include "engine/scene/field_codec.h"
#include "game/level/sections/enemy_spawner_script.h"

namespace game {

void LevelSection::Describe(engine::Type<LevelSection>& type) {
  type.Field("enemySpawnPoints", &LevelSection::enemySpawnPoints)
      .Field("spawnPoint", &LevelSection::spawnPoint, "spawns when the section is switched on");
}
REGISTER_COMPONENT(LevelSection, engine::Component);

void LevelSection::OnEnable() {
  if (EnemySpawnerScript* spawner = spawnPoint.TryGet()) spawner->SpawnEnemy();
}

}  // namespace game
