/*
 * Combines a look at the present count with a subscription to the static event of LevelStats. The
 * look on enabling covers a level that is already empty, and the event covers the rest. Both end
 * in the base's switch.
 */
#include "game/level/triggers/change_state_on_all_destructible_objects_destroyed.h"

#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"

namespace game {

void ChangeStateOnAllDestructibleObjectsDestroyed::Describe(
    engine::Type<ChangeStateOnAllDestructibleObjectsDestroyed>&) {}
REGISTER_COMPONENT(ChangeStateOnAllDestructibleObjectsDestroyed, ChangeStateComponentBaseClass);

void ChangeStateOnAllDestructibleObjectsDestroyed::OnEnable() {
  // The machine has to be found first, because the check at the end of this method may switch at
  // once.
  FindMachineOnParent();
  LevelStats::OnAllDestructibleObjectsDestroyed.Add(
      this, &ChangeStateOnAllDestructibleObjectsDestroyed::OnAllDestructibleObjectsDestroyed);
  LevelManager* manager = LevelSystems::LevelManager();
  game::LevelStats* stats = manager ? manager->LevelStats.TryGet() : nullptr;
  // With no manager or statistics to ask, the trigger just waits for the event.
  if (stats && stats->destructibleObjects.empty()) ChangeByNameOrStep();
}

void ChangeStateOnAllDestructibleObjectsDestroyed::OnDisable() {
  LevelStats::OnAllDestructibleObjectsDestroyed.Remove(
      this, &ChangeStateOnAllDestructibleObjectsDestroyed::OnAllDestructibleObjectsDestroyed);
}

void ChangeStateOnAllDestructibleObjectsDestroyed::OnAllDestructibleObjectsDestroyed() {
  ChangeByNameOrStep();
}

}  // namespace game
