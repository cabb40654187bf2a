/*
 * Follows the player round the ring as a small state machine driven by the checkpoints' events.
 * The first checkpoint starts an attempt, the second fixes the direction and lays out the sequence
 * still to be flown, and later ones must match the front of that sequence. Emptying it completes
 * the round house, raises the chain count, shows the text and, once per `Start`, publishes the
 * achievement. `Start` must run first, since the direction test relies on the indices it hands
 * out.
 */
#include "game/objectives/challenges/round_house_objective_target.h"
#include "game/progress/detectors/publish_achievement.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/core/systems/game_systems.h"
#include "game/objectives/challenges/round_house_checkpoint.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {

namespace {

constexpr float kTextSeconds = 2;

float Now() { return static_cast<float>(engine::Time::gameTime()); }

// Replaces the authored text only if a localized line exists, so an empty translation keeps the
// authored one.
void Localize(std::string& text, const TextDatabaseData& localized) {
  std::string line = PlayerObjectiveTarget::FirstLocalizedLine(localized);
  if (!line.empty()) text = std::move(line);
}

}  // namespace

void RoundHouseObjectiveTarget::Describe(engine::Type<RoundHouseObjectiveTarget>& type) {
  type.Field("shortdID", &RoundHouseObjectiveTarget::shortdID, "achievement short id")
      .Field("startedText", &RoundHouseObjectiveTarget::startedText)
      .Field("localizedStartedText", &RoundHouseObjectiveTarget::localizedStartedText)
      .Field("updateText", &RoundHouseObjectiveTarget::updateText)
      .Field("localizedUpdateText", &RoundHouseObjectiveTarget::localizedUpdateText)
      .Field("completedText", &RoundHouseObjectiveTarget::completedText)
      .Field("localizedCompletedText", &RoundHouseObjectiveTarget::localizedCompletedText)
      .Field("maxTriggerInterval", &RoundHouseObjectiveTarget::maxTriggerInterval, "seconds")
      .Field("checkpoints", &RoundHouseObjectiveTarget::checkpoints)
      .Operation("StateFailed", &RoundHouseObjectiveTarget::StateFailed);
}
REGISTER_COMPONENT(RoundHouseObjectiveTarget, engine::Component);

void RoundHouseObjectiveTarget::Start() {
  _completedBefore = false;
  _instantiateIngameText = object().GetComponent<InstantiateIngameText>();
  // Each index must equal the checkpoint's place in the list, because the ring arithmetic uses it
  // to find neighbours. Every entry must be set, as it is dereferenced here.
  for (int i = 0; i < RingSize(); ++i) {
    RoundHouseCheckpoint& checkpoint = *checkpoints[i];
    checkpoint.OnCheckpointTriggered.Add(this, &RoundHouseObjectiveTarget::OnCheckpointTriggered);
    checkpoint.index = i;
  }
}

void RoundHouseObjectiveTarget::OnEnable() { StartRoutine(UpdateLocalizedText()); }

// Waits frame by frame for the game systems before reading the localized texts; until then the
// authored ones stand.
engine::Routine RoundHouseObjectiveTarget::UpdateLocalizedText() {
  while (!GameSystems::isReady) co_await engine::NextFrame();
  Localize(startedText, localizedStartedText);
  Localize(updateText, localizedUpdateText);
  Localize(completedText, localizedCompletedText);
}

// Drops the attempt but leaves the chain count and `_completedBefore` alone; callers that end a
// chain clear the count themselves.
void RoundHouseObjectiveTarget::Reset() {
  _remainingCompletionSequence.clear();
  objectiveTargetState = ObjectiveState::NotStarted;
  _preivouslyTriggeredCheckPoint = nullptr;
  _currentDisplayText.clear();
}

void RoundHouseObjectiveTarget::StateFailed() {
  Reset();
  numberOfRoundHousesInOneGO = 0;
}

void RoundHouseObjectiveTarget::OnCheckpointTriggered(RoundHouseCheckpoint* triggered) {
  // A pause of exactly `maxTriggerInterval` still counts as in time. After a longer one the chain
  // ends, and this trigger becomes the first checkpoint of a new attempt.
  if (Now() - _timeForPreviousTriggerEvent > maxTriggerInterval) {
    numberOfRoundHousesInOneGO = 0;
    Reset();
  }
  // The chain count stays: the next round house carries on from the last.
  if (objectiveTargetState == ObjectiveState::Failed ||
      objectiveTargetState == ObjectiveState::Completed) {
    // The next attempt needs a fresh start point. In a ring of four flown 0, 1, 2, 3, 0, the
    // following trigger at 1 starts the second round house, which then ends at 1.
    Reset();
  }
  const RoundHouseCheckpoint* previous = _preivouslyTriggeredCheckPoint.TryGet();
  switch (objectiveTargetState) {
    case ObjectiveState::NotStarted:
      if (!previous || previous == triggered) objectiveTargetState = ObjectiveState::Starting;
      break;
    case ObjectiveState::Starting:
      // Entering the starting checkpoint again keeps the attempt waiting for a direction, and
      // still renews the time of the last trigger.
      if (previous && previous != triggered) {
        _direction = CheckDirection(*triggered);
        if (_direction != Direction::NotSet) BuildCompletionSequnce(*triggered);
        objectiveTargetState = ObjectiveState::InProgress;
      }
      break;
    case ObjectiveState::InProgress:
      // Only the next checkpoint in order is accepted. After 0 and 1 in a ring of four the front
      // is 2, so 3, or 1 again, fails the attempt.
      if (!_remainingCompletionSequence.empty() &&
          _remainingCompletionSequence.front().TryGet() == triggered) {
        _remainingCompletionSequence.erase(_remainingCompletionSequence.begin());
        if (_remainingCompletionSequence.empty()) {
          objectiveTargetState = ObjectiveState::Completed;
          // Counted before the notification, which prints the new number.
          numberOfRoundHousesInOneGO += 1;
          DisplayNotification();
          if (!_completedBefore) ReportCompleted();
        }
      } else {
        objectiveTargetState = ObjectiveState::Failed;
      }
      break;
    default:
      break;
  }
  _preivouslyTriggeredCheckPoint = triggered;
  _timeForPreviousTriggerEvent = Now();
}

// Compares the trigger with both neighbours of the previous checkpoint, which the caller must have
// found to be set. With four checkpoints, 3 to 0 is ascending as (3 + 1) % 4 = 0, and 0 to 3 is
// descending as (0 + 4 - 1) % 4 = 3.
RoundHouseObjectiveTarget::Direction RoundHouseObjectiveTarget::CheckDirection(
    const RoundHouseCheckpoint& triggered) {
  const int n = RingSize();
  const int previous = _preivouslyTriggeredCheckPoint->index;
  if (triggered.index == (previous + 1) % n) return Direction::Ascending;
  if (triggered.index == (previous + n - 1) % n) return Direction::Descending;
  Reset();
  return Direction::NotSet;
}

void RoundHouseObjectiveTarget::BuildCompletionSequnce(const RoundHouseCheckpoint& triggered) {
  _remainingCompletionSequence.clear();
  const int n = RingSize();
  // Stepping back is written as n - 1 forward, because `%` on a negative number would give a
  // negative index in C++.
  const int step = _direction == Direction::Ascending ? 1 : n - 1;
  // Leaves out the checkpoint just triggered and ends on the one that began the attempt. With
  // four, ascending from 0 to 1 queues 2, 3, 0; descending from 0 to 3 queues 2, 1, 0.
  for (int k = 1; k < n; ++k) {
    _remainingCompletionSequence.push_back(checkpoints[(triggered.index + step * k) % n]);
  }
}

void RoundHouseObjectiveTarget::DisplayNotification() {
  InstantiateIngameText* texts = _instantiateIngameText.TryGet();
  if (texts) texts->textToDisplay.clear();
  if (objectiveTargetState == ObjectiveState::Starting && numberOfRoundHousesInOneGO == 0) {
    _currentDisplayText = startedText;
  } else if (objectiveTargetState == ObjectiveState::Completed) {
    // A second round house in a row with the text "Round house" reads "Round house x 2".
    _currentDisplayText = fmt::format("{} x {}", completedText, numberOfRoundHousesInOneGO);
  }
  if (texts) texts->InstantiateText(_currentDisplayText, "", kTextSeconds);
}

void RoundHouseObjectiveTarget::ReportCompleted() {
  // Set here and cleared in `Start`, so later round houses are shown and counted without
  // publishing again.
  _completedBefore = true;
  PublishAchievement(shortdID);
}

}  // namespace game
