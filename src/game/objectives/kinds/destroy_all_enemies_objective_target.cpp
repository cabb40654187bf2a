/*
 * Polls the number of active enemies once a frame while the target is unfinished and completes it
 * when none are left. The number comes from the playable area's list or from the level stats.
 */
#include "game/objectives/kinds/destroy_all_enemies_objective_target.h"

#include "engine/scene/field_codec.h"
#include "game/level/flow/level_manager.h"
#include "game/level/rails/playable_area.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"

namespace game {

namespace {

// A level without a playable area counts all of its enemies.
int ActiveEnemies(bool withinPlayableArea) {
  // A null level, whether unwanted or absent, leads to the level-wide count below.
  const LevelManager* level = withinPlayableArea ? LevelSystems::LevelManager() : nullptr;
  if (const PlayableArea* area = level ? level->playableArea.TryGet() : nullptr)
    return static_cast<int>(area->enemiesWithinArea.size());
  const LevelStats* stats = LevelSystems::LevelStats();
  return stats ? static_cast<int>(stats->activeEnemies.size()) : 0;
}

}  // namespace

void DestroyAllEnemiesObjectiveTarget::Describe(
    engine::Type<DestroyAllEnemiesObjectiveTarget>& type) {
  type.Field("onlyCountWithinPlayableArea",
             &DestroyAllEnemiesObjectiveTarget::onlyCountWithinPlayableArea);
}
REGISTER_COMPONENT(DestroyAllEnemiesObjectiveTarget, PlayerObjectiveTarget);

engine::Routine DestroyAllEnemiesObjectiveTarget::UpdateInProgressCustomCompletion() {
  // Counted before the loop so that the first test does not use an old value.
  remainingEnemiesCount = ActiveEnemies(onlyCountWithinPlayableArea);
  while (!IsFinished()) {
    // After the first pass this tests the count taken before the wait, so a zero read in one frame
    // completes the target in the next. A zero on the very first count completes it at once.
    if (remainingEnemiesCount <= 0) {
      Completed();
      co_await engine::NextFrame();
      co_return;
    }
    remainingEnemiesCount = ActiveEnemies(onlyCountWithinPlayableArea);
    co_await engine::NextFrame();
  }
}

}  // namespace game
