/*
 * Moves a state machine on by one step when the level is in play, whether play began before this
 * component was enabled or begins later. OnEnable subscribes to the level's state event and then
 * looks at the current state itself. Both paths meet in Step, where stepped_ lets one step through
 * per enabling.
 */
#include "game/level/states/change_state_based_on_level_state.h"

#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/registry/level_systems.h"

namespace game {

void ChangeStateBasedOnLevelState::Describe(engine::Type<ChangeStateBasedOnLevelState>& type) {
  type.Field("changeOnLevelState", &ChangeStateBasedOnLevelState::changeOnLevelState,
             "kept for content; entry into play is what counts")
      .Field("stateMachine", &ChangeStateBasedOnLevelState::stateMachine,
             "the machine that takes one step of its sequence");
}
REGISTER_COMPONENT(ChangeStateBasedOnLevelState, engine::Component);

void ChangeStateBasedOnLevelState::OnEnable() {
  stepped_ = false;
  LevelManager::OnLevelStateChanged.Add(this, &ChangeStateBasedOnLevelState::OnLevelStateChanged);
  // The event tells of changes, so a component enabled in the middle of play would otherwise miss
  // the entry that has already happened.
  LevelManager* manager = LevelSystems::instance ? LevelSystems::LevelManager() : nullptr;
  if (manager && manager->levelState == LevelState::Ingame) Step();
}

void ChangeStateBasedOnLevelState::OnDisable() {
  LevelManager::OnLevelStateChanged.Remove(this,
                                           &ChangeStateBasedOnLevelState::OnLevelStateChanged);
}

void ChangeStateBasedOnLevelState::OnLevelStateChanged(LevelState newLevelState) {
  if (newLevelState == LevelState::Ingame) Step();
}

void ChangeStateBasedOnLevelState::Step() {
  // A resume from a pause broadcasts play again; it must not push the machine on a second time.
  if (stepped_ || !stateMachine) return;
  // Set before the call, so a level change raised from inside ChangeState finds the step taken. A
  // null machine returns earlier and leaves the flag clear.
  stepped_ = true;
  stateMachine->ChangeState();
}

}  // namespace game
