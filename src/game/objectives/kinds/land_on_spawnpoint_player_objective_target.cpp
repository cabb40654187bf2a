/*
 * Polls the spawn point's landed flag once a frame while the target runs, and turns it into a
 * completion. Landing is enabled when the routine starts, not at initialization, so the spawn
 * point stays untouched by this target until then.
 */
#include "game/objectives/kinds/land_on_spawnpoint_player_objective_target.h"

#include "engine/scene/field_codec.h"
#include "game/level/spawning/player_spawn_point.h"

namespace game {

void LandOnSpawnpointPlayerObjectiveTarget::Describe(
    engine::Type<LandOnSpawnpointPlayerObjectiveTarget>& type) {
  type.Field("spawnPointToCheck", &LandOnSpawnpointPlayerObjectiveTarget::spawnPointToCheck);
}
REGISTER_COMPONENT(LandOnSpawnpointPlayerObjectiveTarget, PlayerObjectiveTarget);

void LandOnSpawnpointPlayerObjectiveTarget::Aborted() {
  spawnPointToCheck->DisableLanding();
  PlayerObjectiveTarget::Aborted();
}

engine::Routine LandOnSpawnpointPlayerObjectiveTarget::UpdateInProgressCustomCompletion() {
  spawnPointToCheck->EnableLanding();
  // Also ends when the target finishes some other way, leaving the rating alone.
  while (!IsFinished()) {
    if (spawnPointToCheck->playerHasLanded) {
      Completed();
      // Rated after the completion's listeners have run, as the result screen reads it later.
      scoreRating = 1;
      break;
    }
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

}  // namespace game
