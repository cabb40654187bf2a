/*
 * Wraps the state machine on its own object as a cut-scene that can be played and skipped.
 * OnCreate finds the machine, OnEnable and OnDisable tie the end-of-sequence handler to the time
 * the component is enabled, and Play and Skip only ask the machine to change state. The outcome is
 * hasFinished, which PlayIngameCutsceneState polls; without a machine it stays false.
 */
#include "game/level/cutscenes/ingame_cutscene.h"

#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"

namespace game {

void IngameCutscene::Describe(engine::Type<IngameCutscene>& type) {
  type.Field("skipable", &IngameCutscene::skipable)
      .Field("disableOnFinished", &IngameCutscene::disableOnFinished,
             "switch the cut-scene off once it has finished")
      .Field("skipToStateName", &IngameCutscene::skipToStateName,
             "where a skip jumps to; empty: the last state")
      .Operation("Play", &IngameCutscene::Play)
      .Operation("Skip", &IngameCutscene::Skip);
}
REGISTER_COMPONENT(IngameCutscene, engine::Component);

void IngameCutscene::OnCreate() {
  m_gameObjectStateMachine = GetComponent<GameObjectStateMachine>();
  // The machine reports the end of its sequence instead of switching itself off, so that the
  // cut-scene hears it and switches off after marking itself finished.
  if (disableOnFinished && m_gameObjectStateMachine)
    m_gameObjectStateMachine->disableWhenStateSequenceFinished = false;
}

void IngameCutscene::OnEnable() {
  if (GameObjectStateMachine* machine = m_gameObjectStateMachine.TryGet())
    machine->OnStateSequenceFinished.Add(this, &IngameCutscene::OnStateSequenceFinished);
}

void IngameCutscene::OnDisable() {
  if (GameObjectStateMachine* machine = m_gameObjectStateMachine.TryGet())
    machine->OnStateSequenceFinished.Remove(this, &IngameCutscene::OnStateSequenceFinished);
}

void IngameCutscene::Play() {
  if (GameObjectStateMachine* machine = m_gameObjectStateMachine.TryGet()) machine->ChangeState();
}

void IngameCutscene::Skip() {
  GameObjectStateMachine* machine = m_gameObjectStateMachine.TryGet();
  if (!machine) return;
  // A named target wins over the end of the sequence, and the early return keeps a skip to one
  // state change.
  if (!skipToStateName.empty()) {
    machine->ChangeState(skipToStateName);
    return;
  }
  // The last entry is checked for null too, because its name is read; with nothing to jump to, the
  // skip does nothing.
  if (!machine->stateSequence.empty() && machine->stateSequence.back())
    machine->ChangeState(machine->stateSequence.back()->name());
}

void IngameCutscene::OnStateSequenceFinished() {
  // Set before the object goes inactive, so the flag is already up for whatever reacts to the
  // switch-off.
  hasFinished = true;
  if (disableOnFinished) object().SetActive(false);
}

}  // namespace game
