/*
 * Keeps a level number and a state machine in step while a watched amount moves through a list of
 * thresholds. In credit mode a scoring event drives the changes; in multiplier mode Update polls
 * the value during play. Both go through the same due checks, then Upgrade or Downgrade moves the
 * number and the machine together. Only the multiplier can step a level down; credits can only
 * climb or, at zero, reset everything.
 */
#include "game/player/firing/auto_upgrades.h"

#include "engine/scene/field_codec.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/progress/scoring_system.h"

namespace game {

void AutoUpgrades::OnCreate() { _gameObjectStateMachine = GetComponent<GameObjectStateMachine>(); }

void AutoUpgrades::OnEnable() {
  if (triggerMode == TriggerMode::Credit)
    ScoringSystem::OnPlayerCreditsUpdated.Add(this, &AutoUpgrades::OnPlayerCreditsUpdated);
  // A copy for the outside: the due checks work out the threshold afresh and do not read it.
  triggerPointForNextUpgradeLevel = Threshold(currentUpgradeLevel + 1);
}

void AutoUpgrades::OnDisable() {
  // Removed whatever the mode is now, so that a mode changed while enabled does not leave the
  // handler registered.
  ScoringSystem::OnPlayerCreditsUpdated.Remove(this, &AutoUpgrades::OnPlayerCreditsUpdated);
}

int AutoUpgrades::Threshold(int level) const {
  // A level past the list (a list of one, or the last level) can never be reached.
  if (level < 0 || level >= static_cast<int>(upgradeLevels.size())) return kNoFurtherUpgrade;
  return upgradeLevels[level];
}

void AutoUpgrades::OnPlayerCreditsUpdated(int newInputAmount) {
  // Zero credits mean a fresh start, but only when the current level costs something. With
  // thresholds 0, 10, 30, level 1 resets at zero while level 0, whose threshold is 0, stays as it
  // is.
  if (newInputAmount == 0 && Threshold(currentUpgradeLevel) > 0) ResetComponent();
  if (!CheckIfWeAreOnTheLastUpgrade() && CheckIfUpgradeIsDue(newInputAmount)) Upgrade();
}

void AutoUpgrades::Update() {
  if (triggerMode != TriggerMode::ScoringMultiplier) return;
  GameManager* game = GameSystems::GameManager();
  LevelManager* level = LevelSystems::LevelManager();
  ScoringSystem* scoring = GameSystems::ScoringSystem();
  if (!game || game->gameState != GameManager::GameState::LevelLoaded || !LevelSystems::isReady ||
      !level || level->levelState != LevelState::Ingame || !scoring)
    return;
  const int multiplier = scoring->ScoringMultiplier();
  // At most one step is taken per frame, and an upgrade is tested before a downgrade.
  if (!CheckIfWeAreOnTheLastUpgrade() && CheckIfUpgradeIsDue(multiplier))
    Upgrade();
  else if (currentUpgradeLevel > 0 && CheckIfDowngradeIsDue(multiplier))
    Downgrade();
}

bool AutoUpgrades::CheckIfUpgradeIsDue(int amount) const {
  // Equality, not "at least": with thresholds 0, 10, 30 and level 1 current, 30 is due and 31 is
  // not.
  return amount == Threshold(currentUpgradeLevel + 1);
}

bool AutoUpgrades::CheckIfDowngradeIsDue(int amount) const {
  // Looks at the level below, not the current one: with thresholds 1, 2, 4 and level 2 current,
  // the step down comes when the amount is 2.
  return amount == Threshold(currentUpgradeLevel - 1);
}

bool AutoUpgrades::CheckIfWeAreOnTheLastUpgrade() const {
  // With three thresholds, level 2 is the last, as 2 + 1 reaches 3. An empty list counts as being
  // on the last level too, so nothing upgrades.
  return currentUpgradeLevel + 1 >= static_cast<int>(upgradeLevels.size());
}

bool AutoUpgrades::CheckIfWeAreOnTheFirstUpgrade() const { return currentUpgradeLevel == 0; }

void AutoUpgrades::Upgrade() {
  ++currentUpgradeLevel;
  triggerPointForNextUpgradeLevel = Threshold(currentUpgradeLevel + 1);
  if (GameObjectStateMachine* machine = _gameObjectStateMachine.TryGet()) machine->ChangeState();
}

void AutoUpgrades::Downgrade() {
  // Also reachable by name as an operation, so the floor is kept here and not just in Update.
  if (currentUpgradeLevel <= 0) return;
  --currentUpgradeLevel;
  triggerPointForNextUpgradeLevel = Threshold(currentUpgradeLevel + 1);
  if (GameObjectStateMachine* machine = _gameObjectStateMachine.TryGet())
    machine->ChangeStateOneStepBack();
}

void AutoUpgrades::ResetComponent() {
  GameObjectStateMachine* machine = _gameObjectStateMachine.TryGet();
  if (machine) machine->Reset();
  currentUpgradeLevel = 0;
  triggerPointForNextUpgradeLevel = Threshold(1);
  // The machine is reset before it enters its default state, and a machine without one is only
  // reset.
  if (machine && machine->defaultState) machine->ChangeState(machine->defaultState);
}

void AutoUpgrades::Describe(engine::Type<AutoUpgrades>& type) {
  type.Field("debug", &AutoUpgrades::debug)
      .Field("triggerMode", &AutoUpgrades::triggerMode)
      .Field("onUpgradeSound", &AutoUpgrades::onUpgradeSound)
      .Field("upgradeLevels", &AutoUpgrades::upgradeLevels)
      .Operation("Upgrade", &AutoUpgrades::Upgrade)
      .Operation("Downgrade", &AutoUpgrades::Downgrade)
      .Operation("ResetComponent", &AutoUpgrades::ResetComponent);
}
REGISTER_COMPONENT(AutoUpgrades, engine::Component);

}  // namespace game
