/*
 * Ends the level a set time after the component is enabled. The base class owns the once-only
 * check and the wait, and each derived class supplies just the call to the level manager.
 */
#include "game/level/missions/send_level_result.h"

#include "engine/scene/field_codec.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void SendLevelResult::Describe(engine::Type<SendLevelResult>& type) {
  type.Field("delay", &SendLevelResult::delay, "game seconds from entry to the result")
      .Field("sentOnce", &SendLevelResult::sentOnce, "the result has been sent");
}
REGISTER_COMPONENT(SendLevelResult, engine::Component);

void SendLevelCompleted::Describe(engine::Type<SendLevelCompleted>&) {}
REGISTER_COMPONENT(SendLevelCompleted, SendLevelResult);

void SendLevelFailed::Describe(engine::Type<SendLevelFailed>&) {}
REGISTER_COMPONENT(SendLevelFailed, SendLevelResult);

void SendLevelResult::OnEnable() {
  if (sentOnce) return;
  StartRoutine(Timer());
}

engine::Routine SendLevelResult::Timer() {
  // Marked before the wait, so enabling again during the delay finds it set and starts no second
  // timer.
  sentOnce = true;
  co_await engine::Seconds(delay);
  Send();
}

void SendLevelCompleted::Send() {
  if (LevelManager* manager = LevelSystems::LevelManager()) manager->LevelCompleted();
}

void SendLevelFailed::Send() {
  if (LevelManager* manager = LevelSystems::LevelManager()) manager->LevelFailed();
}

}  // namespace game
