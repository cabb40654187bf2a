/*
 * Completes after the delay that Initialize took from the authored field; Execute starts the
 * timing routine, which needs an active object.
 */
#include "game/level/actions/timer_action.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void TimerAction::Describe(engine::Type<TimerAction>& type) {
  type.Field("changeStateAfter", &TimerAction::changeStateAfter, "game seconds until ready");
}
REGISTER_COMPONENT(TimerAction, StateAction);

void TimerAction::Initialize() {
  // The optional also records that initialisation has happened: a delay of 0 is still a value, and
  // an empty optional makes Timer wait a single frame instead.
  o_waitForSeconds = changeStateAfter;
  isInitialized = true;
}

void TimerAction::Execute() {
  const bool active = object().active();
  if (!active || !o_waitForSeconds)
    engine::log::Error("TimerAction, cant execute from inactive state due to coroutine");
  if (active)
    StartRoutine(Timer());
  else
    engine::log::Error("TimerAction on : {} Requires gameobjects to be enabled", object().name());
}

engine::Routine TimerAction::Timer() {
  ChangeState(State::InProgress);
  if (o_waitForSeconds)
    co_await engine::Seconds(*o_waitForSeconds);
  else
    co_await engine::NextFrame();
  ChangeState(State::Executed);
  co_await engine::NextFrame();
}

}  // namespace game
