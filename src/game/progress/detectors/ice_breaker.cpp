/*
 * Counts the icebergs the player destroys and awards the feat when enough fall in an unbroken run.
 * The handler, subscribed while the component is enabled, restarts a countdown at each iceberg; a
 * countdown that runs out clears the run. State, count and countdown handle belong together, so
 * Abort stops the countdown before it clears the other two.
 */
#include "game/progress/detectors/ice_breaker.h"

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/world/objects/destructible_object.h"

namespace game {

void IceBreaker::Describe(engine::Type<IceBreaker>& type) {
  type.Field("shortID", &IceBreaker::shortID)
      .Field("maxTimeInBetween", &IceBreaker::maxTimeInBetween, "seconds between two icebergs")
      .Field("requiredSequenceLength", &IceBreaker::requiredSequenceLength)
      .Operation("Completed", &IceBreaker::Completed)
      .Operation("GoToInProgress", &IceBreaker::GoToInProgress)
      .Operation("Abort", &IceBreaker::Abort);
}
REGISTER_COMPONENT(IceBreaker, engine::Component);

void IceBreaker::OnEnable() {
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Add(this, &IceBreaker::PlayerDestroyedAnObject);
}

void IceBreaker::OnDisable() {
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Remove(this, &IceBreaker::PlayerDestroyedAnObject);
}

void IceBreaker::Update() {
#if VANTORR_DEVTOOLS
  // A developer's shortcut to the pop-up; players earn it only by breaking ice.
  if (engine::Input::Exists() && engine::Input::Get().GetKeyDown('i')) Completed();
#endif
}

void IceBreaker::Abort() {
  StopRoutine(countDown_);
  state = State::NotStarted;
  currentSequenceLength = 0;
}

void IceBreaker::PlayerDestroyedAnObject(GamePlayStatsScript* stats) {
  if (stats->type != LevelObjectType::DestructibleObject) return;
  const DestructibleObject* destructible = stats->GetComponent<DestructibleObject>();
  if (!destructible || destructible->subType != DestructibleSubType::Iceberg) return;
  // After the award, further icebergs are ignored until the state is set back.
  if (state == State::Completed) return;
  if (state == State::NotStarted) state = State::InProgress;
  // The old countdown must go first; left running, it would zero the count in the middle of a live
  // run.
  StopRoutine(countDown_);
  ++currentSequenceLength;
  // With 5 required, icebergs one to four each open a new 1.25 second window; the fifth awards the
  // feat and opens none, so no countdown later overwrites Completed.
  if (currentSequenceLength == requiredSequenceLength) {
    Completed();
  } else {
    countDown_ = StartRoutine(CountDown());
  }
}

engine::Routine IceBreaker::CountDown() {
  co_await engine::Seconds(maxTimeInBetween);
  state = State::NotStarted;
  currentSequenceLength = 0;
}

void IceBreaker::Completed() {
  state = State::Completed;
  if (IMessageService* messages = DependencyLocator::Get<IMessageService>()) {
    messages->Publish(AchievementCompletedMessage(shortID, 1));
  }
}

}  // namespace game
