/*
 * Turns the static event of LevelStats into a state switch, listening only between enabling and
 * disabling.
 */
#include "game/level/triggers/change_state_on_all_enemies_destroyed.h"

#include "game/level/stats/level_stats.h"

namespace game {

void ChangeStateOnAllEnemiesDestroyed::Describe(engine::Type<ChangeStateOnAllEnemiesDestroyed>&) {}
REGISTER_COMPONENT(ChangeStateOnAllEnemiesDestroyed, ChangeStateComponentBaseClass);

void ChangeStateOnAllEnemiesDestroyed::OnEnable() {
  FindMachineOnParent();
  LevelStats::OnAllEnemiesDestroyed.Add(this,
                                        &ChangeStateOnAllEnemiesDestroyed::OnAllEnemiesDestroyed);
}

// The event is static and outlives this component, so the handler must come off here, or a trigger
// whose state was left would still switch the machine.
void ChangeStateOnAllEnemiesDestroyed::OnDisable() {
  LevelStats::OnAllEnemiesDestroyed.Remove(
      this, &ChangeStateOnAllEnemiesDestroyed::OnAllEnemiesDestroyed);
}

void ChangeStateOnAllEnemiesDestroyed::OnAllEnemiesDestroyed() { ChangeByNameOrStep(); }

}  // namespace game
