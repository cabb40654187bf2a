/*
 * Derives the objective's quality and its progress from the level's enemy counts.
 */
#include "game/objectives/kinds/destroy_all_enemies_objective.h"

#include "engine/scene/field_codec.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"

namespace game {

REGISTER_COMPONENT(DestroyAllEnemiesObjective, PlayerObjective);

void DestroyAllEnemiesObjective::UpdateCustomScoreRating() {
  // Without level stats the counts from the last update stay in use.
  if (const LevelStats* stats = LevelSystems::LevelStats()) {
    numberOfEnemiesSpawned = static_cast<float>(stats->numberOfEnemiesSpawned);
    numberOfEnemiesDestroyed = static_cast<float>(stats->numberOfEnemiesDestroyed);
  }
  if (numberOfEnemiesSpawned > 0) {
    // Eight destroyed of ten spawned give 0.8.
    m_executionQuality = numberOfEnemiesDestroyed / numberOfEnemiesSpawned;
  } else {
    m_executionQuality = state == ObjectiveState::Failed ? 0.0f : 1.0f;
  }
}

void DestroyAllEnemiesObjective::UpdateProgressBasedOnCustomOverride() {
  const LevelStats* stats = LevelSystems::LevelStats();
  // No active enemies is also true before the first spawn, hence the other two tests. Progress is
  // 0 or 1, and drops back to 0 if more enemies become active.
  const bool done = stats && stats->numberOfEnemiesSpawned > 0 &&
                    stats->numberOfEnemiesDestroyed > 0 && stats->numberOfActiveEnemies == 0;
  m_progress = done ? 1.0f : 0.0f;
}

}  // namespace game
