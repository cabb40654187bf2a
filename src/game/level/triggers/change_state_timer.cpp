/*
 * Runs a delayed or immediate switch, with triggerMode choosing which callback starts it. The
 * delayed route goes through the Timer routine, while disabling and clicking call SendChangeState
 * directly.
 */
#include "game/level/triggers/change_state_timer.h"

#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"

namespace game {

void ChangeStateTimer::Describe(engine::Type<ChangeStateTimer>& type) {
  type.Field("changeStateAfter", &ChangeStateTimer::changeStateAfter, "game seconds")
      .Field("triggerMode", &ChangeStateTimer::triggerMode, "what starts the timer")
      .Operation("SendTimedMessage", &ChangeStateTimer::SendTimedMessage)
      .Operation("OnClick", &ChangeStateTimer::OnClick);
}
REGISTER_COMPONENT(ChangeStateTimer, ChangeStateComponentBaseClass);

// The delay is fixed here: if changeStateAfter is 5 at creation and becomes 8 later, the timer
// still waits 5 seconds.
void ChangeStateTimer::OnCreate() { m_waitForSeconds = changeStateAfter; }

void ChangeStateTimer::OnEnable() {
  // A name of "0" counts as no name, so SendChangeState falls through to the state object or the
  // next step.
  if (newStateName == "0") newStateName.clear();
  if (triggerMode == Mode::OnEnable) StartRoutine(Timer());
  if (!targetStateMachine) targetStateMachine = GetComponentInParent<GameObjectStateMachine>();
  if (!targetStateMachine) LogMissingMachine();
}

void ChangeStateTimer::OnDisable() {
  if (triggerMode == Mode::OnDisable) SendChangeState();
}

void ChangeStateTimer::OnClick() {
  if (triggerMode == Mode::OnClick) SendChangeState();
}

void ChangeStateTimer::SendTimedMessage() { StartRoutine(Timer()); }

engine::Routine ChangeStateTimer::Timer() {
  // The field itself serves only if the timer runs before OnCreate has stored a delay.
  co_await engine::Seconds(m_waitForSeconds.value_or(changeStateAfter));
  SendChangeState();
  co_await engine::NextFrame();
}

void ChangeStateTimer::SendChangeState() {
  if (!targetStateMachine) return;
  if (!newStateName.empty())
    targetStateMachine->ChangeState(newStateName);
  else if (newStateGameObject)
    targetStateMachine->ChangeState(newStateGameObject);
  else
    targetStateMachine->ChangeState();
}

}  // namespace game
