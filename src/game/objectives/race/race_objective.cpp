/*
 * Ties an objective to the race run by its first target. Initialization subscribes to that
 * target's start, completion and abort; a starting race calls off the return-to-ship objective,
 * and each frame the race's progress is copied into the objective. A delayed routine can start the
 * start-race objective again.
 */
#include "game/objectives/race/race_objective.h"

#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/objectives/race/race_objective_target.h"

namespace game {

namespace {

constexpr float kResetSeconds = 2;

}  // namespace

void RaceObjective::Describe(engine::Type<RaceObjective>& type) {
  type.Field("counterText", &RaceObjective::counterText)
      .Field("raceCounterPrefab", &RaceObjective::raceCounterPrefab)
      .Field("disqualificationCounterSound", &RaceObjective::disqualificationCounterSound)
      .Field("normalCounterSound", &RaceObjective::normalCounterSound)
      .Field("startRaceObjective", &RaceObjective::startRaceObjective)
      .Field("returnToShipObjective", &RaceObjective::returnToShipObjective);
}
REGISTER_COMPONENT(RaceObjective, PlayerObjective);

void RaceObjective::CustomInitialization() {
  // Unsubscribing from the former race first keeps a repeated initialization from handling each
  // event twice.
  if (RaceObjectiveTarget* previous = _raceObjectiveTarget.TryGet()) {
    previous->OnAborted.Remove(this, &RaceObjective::OnRaceIsOver);
    previous->OnCompleted.Remove(this, &RaceObjective::OnRaceIsOver);
    previous->OnInProgress.Remove(this, &RaceObjective::RaceStarted);
  }
  PlayerObjectiveTarget* first = objectiveTargets.empty() ? nullptr : objectiveTargets[0].TryGet();
  // The race component is looked up on the first target's own object; if there is none, nothing is
  // subscribed.
  _raceObjectiveTarget = first ? first->object().GetComponent<RaceObjectiveTarget>() : nullptr;
  if (RaceObjectiveTarget* race = _raceObjectiveTarget.TryGet()) {
    race->OnAborted.Add(this, &RaceObjective::OnRaceIsOver);
    race->OnCompleted.Add(this, &RaceObjective::OnRaceIsOver);
    race->OnInProgress.Add(this, &RaceObjective::RaceStarted);
  }
}

void RaceObjective::RaceStarted(PlayerObjectiveTarget*) {
  PlayerObjective* other = returnToShipObjective.TryGet();
  // An objective that has not started or has already ended keeps its state.
  if (other && other->state == ObjectiveState::InProgress) other->AbortObjective();
}

// Gives whole seconds and hundredths, cut off and not rounded, with no minutes: 83.25 becomes
// 83:25.
std::string RaceObjective::ConvertTimeToDisplay(float time) {
  const float seconds = std::trunc(time);
  const int hundredths = static_cast<int>(std::trunc((time - seconds) * 100));
  return fmt::format("{}:{}", static_cast<int>(seconds), hundredths);
}

void RaceObjective::Update() {
  // Replaces the base's progress step: the race's own progress is the objective's.
  if (!objectiveTargets.empty() && objectiveTargets[0]) m_progress = objectiveTargets[0]->progress;
}

engine::Routine RaceObjective::DelayedReset() {
  co_await engine::Seconds(kResetSeconds);
  // The reference is read after the two-second wait, so the objective set at that moment is the
  // one started.
  if (PlayerObjective* start = startRaceObjective.TryGet()) start->StartObjective();
}

}  // namespace game
