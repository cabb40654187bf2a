#pragma once

// Switches an object on (or off) after a delay of game time, or of real time so that it runs
// through a pause. Enabling first puts the object in the opposite state.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

enum class GameObjectTimerFunction { Enable = 0, Disable = 1 };
ENUM_NAMES(GameObjectTimerFunction, Enable, Disable);

class GameObjectTimer : public engine::Component {
 public:
  using TimerFunction = GameObjectTimerFunction;

  engine::Ref<engine::SceneObject> gameObjectToManage;
  float delay = 0;  ///< Seconds.
  bool ignoreTimeScale = false;
  TimerFunction timerFunction = TimerFunction::Enable;

  static void Describe(engine::Type<GameObjectTimer>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine TimerCoroutine();
};

}  // namespace game
