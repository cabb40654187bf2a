/*
 * Derives the time left from the level's play time in each update instead of counting by itself,
 * and sends the message from the same place.
 */
#include "game/level/scripts/countdown_timer.h"

#include "engine/scene/field_codec.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"

namespace game {

void CountdownTimer::Describe(engine::Type<CountdownTimer>& type) {
  type.Field("countdownStartTime", &CountdownTimer::countdownStartTime, "seconds of play")
      .Field("sendMessageOnFinish", &CountdownTimer::sendMessageOnFinish)
      .Field("messageTarget", &CountdownTimer::messageTarget)
      .Field("message", &CountdownTimer::message, "the operation invoked on the target");
}
REGISTER_COMPONENT(CountdownTimer, engine::Component);

void CountdownTimer::Update() {
  LevelStats* stats = LevelSystems::LevelStats();
  if (!stats) return;
  // With a start time of 60, a play time of 45 leaves 15 and one of 62 leaves -2. No start moment
  // is stored, so enabling the component again does not restart the countdown.
  currentTime = countdownStartTime - stats->levelPlayTime;
  // Every frame past zero, on purpose: the receiver decides whether a repeat matters.
  if (currentTime <= 0 && sendMessageOnFinish && messageTarget) messageTarget->Send(message);
}

}  // namespace game
