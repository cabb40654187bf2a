/*
 * Puts the managed object in the state opposite to the requested one when enabled, then a routine
 * waits out the delay and sets the requested state. With no managed object no routine starts.
 */
#include "game/world/messaging/game_object_timer.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

void GameObjectTimer::Describe(engine::Type<GameObjectTimer>& type) {
  type.Field("gameObjectToManage", &GameObjectTimer::gameObjectToManage)
      .Field("delay", &GameObjectTimer::delay, "seconds")
      .Field("ignoreTimeScale", &GameObjectTimer::ignoreTimeScale)
      .Field("timerFunction", &GameObjectTimer::timerFunction);
}
REGISTER_COMPONENT(GameObjectTimer, engine::Component);

void GameObjectTimer::OnEnable() {
  engine::SceneObject* managed = gameObjectToManage.TryGet();
  if (!managed) return;
  managed->SetActive(timerFunction != TimerFunction::Enable);
  StartRoutine(TimerCoroutine());
}

engine::Routine GameObjectTimer::TimerCoroutine() {
  if (ignoreTimeScale) {
    // The end is fixed once on the real clock and polled each frame. With a delay of 0 the wait
    // lasts until the clock has moved past its starting value.
    const double until = engine::Time::realTime() + delay;
    while (engine::Time::realTime() <= until) co_await engine::NextFrame();
  } else {
    co_await engine::Seconds(delay);
  }
  // Resolved again, since the object may have been destroyed during the wait.
  if (engine::SceneObject* managed = gameObjectToManage.TryGet())
    managed->SetActive(timerFunction == TimerFunction::Enable);
  co_await engine::NextFrame();
}

}  // namespace game
