/*
 * Polls one flag of a landing pad each frame and switches the machine when it is first seen set.
 * The shared base holds the polling and the fired-once rule, and each subclass supplies only the
 * flag through FlagSet. No machine is searched for, so targetStateMachine has to be authored.
 */
#include "game/level/triggers/change_state_on_landing.h"

#include "engine/scene/field_codec.h"
#include "game/level/spawning/player_spawn_point.h"

namespace game {

void ChangeStateOnSpawnPointFlag::Describe(engine::Type<ChangeStateOnSpawnPointFlag>& type) {
  type.Field("spawnPointToCheck", &ChangeStateOnSpawnPointFlag::spawnPointToCheck);
}
REGISTER_COMPONENT(ChangeStateOnSpawnPointFlag, ChangeStateComponentBaseClass);

void ChangeStateOnSpawnPointFlag::Update() {
  // The pad's flag can stay set for many frames; _executed keeps that to one switch.
  if (_executed || !spawnPointToCheck || !FlagSet(*spawnPointToCheck)) return;
  ChangeByNameOrStep();
  _executed = true;
}

void ChangeStateWHenPlayerHasLanded::Describe(engine::Type<ChangeStateWHenPlayerHasLanded>&) {}
REGISTER_COMPONENT(ChangeStateWHenPlayerHasLanded, ChangeStateOnSpawnPointFlag);

bool ChangeStateWHenPlayerHasLanded::FlagSet(const PlayerSpawnPoint& pad) const {
  return pad.playerHasLanded;
}

void ChangeStateWhenPlayerIsLanding::Describe(engine::Type<ChangeStateWhenPlayerIsLanding>&) {}
REGISTER_COMPONENT(ChangeStateWhenPlayerIsLanding, ChangeStateOnSpawnPointFlag);

bool ChangeStateWhenPlayerIsLanding::FlagSet(const PlayerSpawnPoint& pad) const {
  return pad.landingInProgress;
}

}  // namespace game
