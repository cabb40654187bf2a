/*
 * Runs a timed race over a list of gates. Set-up collects the gates of one lap and listens to
 * their triggers; starting a race copies them, lap after lap, into m_remainingCompletionSequence.
 * Each trigger of the front gate shortens that list and adds time to the clock. The completion
 * routine steps through countdown, racing and finish and takes an empty list as the finish, while
 * the fail routine waits for racing to begin and then runs the clock down. The two routines and
 * the gate handler coordinate through inProgressSubState, so the moment at which it changes
 * matters.
 */
#include "game/objectives/race/race_objective_target.h"

#include <algorithm>

#include "engine/animation/camera_path.h"
#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/objectives/hud/gui_elements.h"
#include "game/objectives/race/race_checkpoint.h"
#include "game/objectives/race/race_track.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/indicators/level_object_indicator.h"

namespace game {

namespace {

using SubState = RaceObjectiveTarget::InProgressSubState;

// Guards the indexing of ratingThresholds and kRatings alike: both are read with the same band
// counter, so kRatings needs at least this many entries.
constexpr std::size_t kRatingThresholds = 4;
// Ratings from the fastest band to the slowest; a race never rates whole.
constexpr float kRatings[] = {0.9f, 0.8f, 0.65f, 0.5f};
constexpr float kSlowestRating = 0.4f;
// The gates after the next one, dimmer the further off they are.
constexpr float kLookAheadOpacity[] = {0.5f, 0.3f, 0.1f};
// The abort zone opens once this many gates of a race are behind the player.
constexpr int kGatesBeforeAbortZone = 2;
// Whole seconds of the diagnostic rating table logged on waking.
constexpr int kRatingTableFrom = 60;
// The table counts down and includes both ends, 60 to 49, which makes twelve log lines.
constexpr int kRatingTableTo = 49;

}  // namespace

// Lists the authored settings and the three operations that can be called by name. Running state
// such as remainingTime or m_bestTime is left out.
void RaceObjectiveTarget::Describe(engine::Type<RaceObjectiveTarget>& type) {
  type.Field("remainingTimeAtStart", &RaceObjectiveTarget::remainingTimeAtStart, "seconds")
      .Field("countDownToStart", &RaceObjectiveTarget::countDownToStart, "seconds")
      .Field("constantExtraTimeForEachCheckpoint",
             &RaceObjectiveTarget::constantExtraTimeForEachCheckpoint, "seconds per gate")
      .Field("coverageBasedTotalExtraTime", &RaceObjectiveTarget::coverageBasedTotalExtraTime,
             "seconds per lap")
      .Field("numberOfLapsRequired", &RaceObjectiveTarget::numberOfLapsRequired)
      .Field("criticalTimeThreshold", &RaceObjectiveTarget::criticalTimeThreshold, "seconds")
      .Field("disqualificationTime", &RaceObjectiveTarget::disqualificationTime, "seconds")
      .Field("freezePlayerDuringCountdown", &RaceObjectiveTarget::freezePlayerDuringCountdown)
      .Field("disablePlayerControlsDuringCountDown",
             &RaceObjectiveTarget::disablePlayerControlsDuringCountDown)
      .Field("timeToResetWhenFailed", &RaceObjectiveTarget::timeToResetWhenFailed, "seconds")
      .Field("timeToResetWhenCompleted", &RaceObjectiveTarget::timeToResetWhenCompleted, "seconds")
      .Field("checkPointAudioItemEnum", &RaceObjectiveTarget::checkPointAudioItemEnum)
      .Field("lapNotificationPrefab", &RaceObjectiveTarget::lapNotificationPrefab)
      .Field("finishLineSound", &RaceObjectiveTarget::finishLineSound, "audio item")
      .Field("numberOfCheckpoints", &RaceObjectiveTarget::numberOfCheckpoints)
      .Field("hideCheckPointsBeforeStart", &RaceObjectiveTarget::hideCheckPointsBeforeStart)
      .Field("raceTrack", &RaceObjectiveTarget::raceTrack)
      .Field("raceTrackPath", &RaceObjectiveTarget::raceTrackPath)
      .Field("checkPointPrefab", &RaceObjectiveTarget::checkPointPrefab, "gate template")
      .Field("checkpointHierarchy", &RaceObjectiveTarget::checkpointHierarchy)
      .Field("checkPointIndicatorPrefab", &RaceObjectiveTarget::checkPointIndicatorPrefab)
      .Field("abortRaceTrigger", &RaceObjectiveTarget::abortRaceTrigger)
      .Field("ratingThresholds", &RaceObjectiveTarget::ratingThresholds,
             "finishing seconds, slowest first")
      .Operation("StartRace", &RaceObjectiveTarget::StartRace)
      .Operation("AbortRace", &RaceObjectiveTarget::AbortRace)
      .Operation("PrepareRaceForAnotherRound", &RaceObjectiveTarget::PrepareRaceForAnotherRound);
}
REGISTER_COMPONENT(RaceObjectiveTarget, PlayerObjectiveTarget);

// Narrows the game clock to float. Start, finish and gate times all come from here, so their
// differences share one time base.
float RaceObjectiveTarget::Now() { return static_cast<float>(engine::Time::gameTime()); }

void RaceObjectiveTarget::OnCreate() {
  // Covers a track whose gates are already in the scene. One that is still to be built gets its
  // gates hidden at the end of CustomInitialization.
  if (hideCheckPointsBeforeStart && raceTrack && raceTrack->IsTrackAlreadyBuilt()) {
    raceTrack->HideCheckpoints();
  }
  // Without this exit each of the twelve calls below would log an error of its own.
  if (ratingThresholds.size() < kRatingThresholds) return;
  for (int t = kRatingTableFrom; t >= kRatingTableTo; --t) {
    engine::log::Info("Test rating for:{} Result: {}", t,
                      CalculateRatingForTime(static_cast<float>(t)));
  }
}

// Walks the thresholds from the back, since they are stored slowest first. With {90, 75, 60, 50},
// a time of 55 s misses 50 but meets 60 and rates 0.8; exactly 50 s rates 0.9, and 91 s falls
// through to 0.4. Entries after the fourth are not looked at.
float RaceObjectiveTarget::CalculateRatingForTime(float time) const {
  if (ratingThresholds.size() < kRatingThresholds) {
    engine::log::Error("RaceObjectiveTarget on {} needs four rating thresholds", name());
    return kSlowestRating;
  }
  for (std::size_t band = 0; band < kRatingThresholds; ++band) {
    if (time <= ratingThresholds[kRatingThresholds - 1 - band]) return kRatings[band];
  }
  return kSlowestRating;
}

// --- set-up ----------------------------------------------------------------------------------

void RaceObjectiveTarget::CustomInitialization() {
  m_completedBefore = false;
  // Handlers from an earlier set-up go before the list is emptied; afterwards the old gates could
  // no longer be reached from here, and a gate used again would be subscribed twice.
  for (const auto& gate : m_checkpoints) {
    if (gate) gate->OnCheckpointTriggered.Remove(this, &RaceObjectiveTarget::OnCheckpointTriggered);
  }
  m_checkpoints.clear();
  // Has to come before BuildRaceTrack, which parents the new gates to this object.
  if (!checkpointHierarchy) checkpointHierarchy = &object();
  if (!raceTrack) {
    BuildRaceTrack();
  } else {
    // Building appends gates, so a track that already has some must not be built again.
    if (!raceTrack->IsTrackAlreadyBuilt()) raceTrack->BuildTrack();
    for (const auto& gate : raceTrack->Checkpoints()) m_checkpoints.push_back(gate);
  }
  for (std::size_t i = 0; i < m_checkpoints.size(); ++i) {
    RaceCheckpoint* gate = m_checkpoints[i].TryGet();
    if (!gate) continue;
    gate->OnCheckpointTriggered.Add(this, &RaceObjectiveTarget::OnCheckpointTriggered);
    // The index is the place within one lap. An empty reference keeps its slot, so the numbers
    // still match positions in m_checkpoints.
    gate->index = static_cast<int>(i);
  }
  SetGatesActive(!hideCheckPointsBeforeStart);
}

void RaceObjectiveTarget::SetGatesActive(bool active) {
  for (const auto& gate : m_checkpoints) {
    if (gate) gate->object().SetActive(active);
  }
}

// Spreads the gates evenly over the path when no track is given, each facing the next position.
// Four gates stand at 0, 0.25, 0.5 and 0.75, and the last one looks at the path's end at 1. A
// count of zero or less, or a missing path or template, places nothing.
void RaceObjectiveTarget::BuildRaceTrack() {
  const int n = numberOfCheckpoints;
  if (n <= 0 || !raceTrackPath || !checkPointPrefab) return;
  engine::World& world = engine::World::Get();
  for (int i = 0; i < n; ++i) {
    const float at = static_cast<float>(i) / static_cast<float>(n);
    const float next = static_cast<float>(i + 1) / static_cast<float>(n);
    engine::SceneObject& copy = world.Instantiate(*checkPointPrefab, checkpointHierarchy.TryGet());
    copy.SetPosition(raceTrackPath->GetPathPosition(at));
    copy.LookAt(raceTrackPath->GetPathPosition(next));
    m_checkpoints.emplace_back(copy.GetComponent<RaceCheckpoint>());
  }
}

// Order matters: building the sequence switches every gate off, and only then does
// EnableNextCheckpoint switch the first few on. Leaving the sub-state at StartCountdown lets the
// completion routine go on to the countdown in the same pass.
void RaceObjectiveTarget::InitializeRaceState() {
  completedCheckPoints = 0;
  currentLap = 1;
  numberOfLapsDone = 0;
  if (abortRaceTrigger) abortRaceTrigger->SetActive(false);
  BuildCompletionSequence();
  EnableNextCheckpoint();
  inProgressSubState = SubState::StartCountdown;
}

void RaceObjectiveTarget::BuildCompletionSequence() {
  m_remainingCompletionSequence.clear();
  // A gate appears once per lap, so five gates and two laps give ten entries that refer to five
  // objects.
  for (int lap = 0; lap < numberOfLapsRequired; ++lap) {
    for (const auto& gate : m_checkpoints) {
      m_remainingCompletionSequence.push_back(gate);
      if (gate) gate->object().SetActive(false);
    }
  }
}

// Shows the front gate at full opacity and up to three behind it dimmed. With two gates left, only
// one look-ahead gate is shown. The caller must already have given back the previous indicator,
// because the reference to it is overwritten here.
void RaceObjectiveTarget::EnableNextCheckpoint() {
  if (m_remainingCompletionSequence.empty()) return;
  RaceCheckpoint* head = m_remainingCompletionSequence.front().TryGet();
  if (head) {
    head->object().SetActive(true);
    head->TagAsActive();
    head->SetOpacity(1);
  }
  for (std::size_t i = 0; i < std::size(kLookAheadOpacity); ++i) {
    if (i + 1 >= m_remainingCompletionSequence.size()) break;
    RaceCheckpoint* gate = m_remainingCompletionSequence[i + 1].TryGet();
    if (!gate) continue;
    gate->object().SetActive(true);
    gate->TagAsInActive();
    gate->SetOpacity(kLookAheadOpacity[i]);
  }
  engine::SceneObject* indicator = CreateGuiElement(checkPointIndicatorPrefab.TryGet());
  m_checkpointIndicator = indicator ? indicator->GetComponent<LevelObjectIndicator>() : nullptr;
  if (LevelObjectIndicator* pointer = m_checkpointIndicator.TryGet(); pointer && head) {
    pointer->Initialize(&head->object());
  }
}

// --- gates -----------------------------------------------------------------------------------

void RaceObjectiveTarget::OnCheckpointTriggered(RaceCheckpoint* triggeredCheckPoint) {
  // Once the clock has run out the race is lost: a gate passed in the last seconds counts not.
  if (inProgressSubState == SubState::TimeOut) return;
  // Look-ahead gates are active too and can be flown through early, so only the front one counts.
  // The empty test comes first because front() on an empty vector is undefined.
  if (m_remainingCompletionSequence.empty() ||
      m_remainingCompletionSequence.front().TryGet() != triggeredCheckPoint) {
    return;
  }
  // Removing the last entry is what tells the completion routine that the race is won.
  m_remainingCompletionSequence.erase(m_remainingCompletionSequence.begin());
  m_lastCheckPointTime = Now();
  // With 5 s per gate, 20 s per lap and a coverage of 0.25, the gate adds 5 + 20 * 0.25 = 10 s.
  remainingTime += constantExtraTimeForEachCheckpoint +
                   coverageBasedTotalExtraTime * triggeredCheckPoint->coverage;
  CompleteCheckpoint(*triggeredCheckPoint);
  if (m_remainingCompletionSequence.empty()) return;
  EnableNextCheckpoint();
  // Testing for equality switches the zone on once per race rather than at every later gate. A
  // race of just two gates has returned above by then and never opens it.
  if (completedCheckPoints == kGatesBeforeAbortZone && abortRaceTrigger) {
    abortRaceTrigger->SetActive(true);
  }
}

// Does the bookkeeping for a passed gate. It must run before EnableNextCheckpoint: with three
// gates per lap, the gate just passed is also the second look-ahead gate of the next lap, so it is
// switched off here and then on again at 0.3 opacity.
void RaceObjectiveTarget::CompleteCheckpoint(RaceCheckpoint& checkPoint) {
  completedCheckPoints += 1;
  const int gates = static_cast<int>(m_checkpoints.size());
  // Compares the running total with the end of the current lap. With five gates, lap one ends at 5
  // * (0 + 1) = 5 and lap two at 5 * (1 + 1) = 10.
  if (completedCheckPoints == gates * (numberOfLapsDone + 1)) {
    numberOfLapsDone += 1;
    // On the final lap currentLap already equals numberOfLapsRequired, so it stays there and no
    // lap notice appears.
    if (currentLap < numberOfLapsRequired) {
      currentLap = numberOfLapsDone + 1;
      if (numberOfLapsDone != numberOfLapsRequired && lapNotificationPrefab) {
        CreateGuiElement(lapNotificationPrefab.TryGet());
      }
    }
  }
  ReturnIndicator();
  if (checkPointAudioItemEnum != ResourceKeys::AudioItemEnum::NoAudio) {
    engine::Audio::Get().Play(engine::EnumName(checkPointAudioItemEnum));
  }
  checkPoint.object().SetActive(false);
}

// Clearing the reference makes a second call harmless, so both a passed gate and an abort can call
// this without checking for an indicator.
void RaceObjectiveTarget::ReturnIndicator() {
  if (LevelObjectIndicator* pointer = m_checkpointIndicator.TryGet()) {
    ReturnGuiElement(&pointer->object());
  }
  m_checkpointIndicator = nullptr;
}

// --- the race --------------------------------------------------------------------------------

void RaceObjectiveTarget::StartRace() {
  // Taken before InProgress because the countdown locks and later releases this vehicle.
  m_playerVehicle = PlayerScript::CurrentPlayerVehicle();
  InProgress();
}

void RaceObjectiveTarget::AbortRace() {
  // A race already won is not taken away by flying into the abort zone afterwards.
  if (inProgressSubState == SubState::RaceFinished) return;
  for (const auto& gate : m_checkpoints) {
    if (gate) gate->object().SetActive(false);
  }
  ReturnIndicator();
  // The reset follows Aborted(), so the target ends at NotStarted and the race can be started
  // again.
  Aborted();
  RaceFinishedStateWhichIsPrettyMuchAReset();
}

// Going back to InitializeRace makes the next start rebuild the counters and the gate sequence.
// The best time and its rating are left alone, so they last across races.
void RaceObjectiveTarget::RaceFinishedStateWhichIsPrettyMuchAReset() {
  inProgressSubState = SubState::InitializeRace;
  objectiveTargetState = ObjectiveState::NotStarted;
  if (abortRaceTrigger) abortRaceTrigger->SetActive(false);
}

// Each stage falls through to the next, so a fresh race is initialised and begins its countdown
// without waiting a frame in between.
engine::Routine RaceObjectiveTarget::UpdateInProgressCustomCompletion() {
  if (inProgressSubState == SubState::InitializeRace) InitializeRaceState();
  if (inProgressSubState == SubState::StartCountdown) {
    inProgressSubState = SubState::CountingDown;
    remainingCountDownToStart = countDownToStart;
    if (PlayerVehicle* vehicle = m_playerVehicle.TryGet()) {
      if (disablePlayerControlsDuringCountDown) vehicle->DisablePlayerControl();
      if (freezePlayerDuringCountdown) {
        vehicle->MuteInput();
        vehicle->FreezePlayer(true, true);
      }
    }
    // The fail routine leaves this clock alone until racing begins, so the countdown costs the
    // player no time.
    remainingTime = remainingTimeAtStart;
  }
  if (inProgressSubState == SubState::RaceFinished || inProgressSubState == SubState::TimeOut) {
    co_return;
  }
  while (inProgressSubState == SubState::CountingDown) {
    if (remainingCountDownToStart > 0) {
      remainingCountDownToStart -= engine::Time::frameTime();
      // Keeps the time since the last gate measured from the start of racing. The fail routine
      // also runs the clock only while this value is not zero.
      m_lastCheckPointTime = Now();
    }
    // Tested in the same frame as the subtraction, so racing begins in the frame in which the
    // count reaches zero.
    if (remainingCountDownToStart <= 0) {
      inProgressSubState = SubState::Racing;
      if (PlayerVehicle* vehicle = m_playerVehicle.TryGet()) {
        // Releases what the countdown locked, under the same two settings.
        if (disablePlayerControlsDuringCountDown) vehicle->EnablePlayerControl(true);
        if (freezePlayerDuringCountdown) {
          vehicle->UnMuteInput();
          vehicle->UnFreezePlayer();
        }
      }
      // Taken after the countdown, so the finishing time covers racing alone.
      m_startTime = Now();
      break;
    }
    co_await engine::NextFrame();
  }
  while (inProgressSubState == SubState::Racing) {
    if (m_remainingCompletionSequence.empty()) {
      m_endTime = Now();
      completionTime = currentTime = m_endTime - m_startTime;
      // The best time starts at the largest float, so a first finish is rated. After 55 s, a
      // second run of 58 s updates completionTime but leaves the best time and rating as they
      // were.
      if (completionTime < m_bestTime) {
        m_bestTime = completionTime;
        scoreRating = CalculateRatingForTime(completionTime);
      }
      if (!finishLineSound.empty()) engine::Audio::Get().Play(finishLineSound);
      // Set before the wait: it ends the fail routine's clock loop and makes AbortRace return
      // early during the delay.
      inProgressSubState = SubState::RaceFinished;
      m_completedBefore = true;
      co_await engine::Seconds(timeToResetWhenCompleted);
      objectiveTargetState = ObjectiveState::Completed;
      // The reset runs ahead of Completed(), so the race is already back at InitializeRace when
      // completion is reported.
      RaceFinishedStateWhichIsPrettyMuchAReset();
      Completed();
      co_await engine::NextFrame();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// Waits for the completion routine to reach Racing, then runs the clock every frame. Both loops
// also end when the objective leaves InProgress, as it does after an abort.
engine::Routine RaceObjectiveTarget::UpdateInProgressCustomFail() {
  while (objectiveTargetState == ObjectiveState::InProgress &&
         inProgressSubState != SubState::Racing) {
    co_await engine::NextFrame();
  }
  while (objectiveTargetState == ObjectiveState::InProgress &&
         inProgressSubState != SubState::RaceFinished) {
    if (m_lastCheckPointTime != 0) {
      m_timeSinceLastCheckpoint = Now() - m_lastCheckPointTime;
      // Gates add to this same value: a clock of 10 s, with a 5 s gate passed after 4 s, stands at
      // 11 s.
      remainingTime -= engine::Time::frameTime();
    }
    // Exactly zero still races. TimeOut is set before the delay, which ends the completion
    // routine's racing loop, and it passes the guard in AbortRace, which stops only for
    // RaceFinished.
    if (remainingTime < 0) {
      inProgressSubState = SubState::TimeOut;
      co_await engine::Seconds(timeToResetWhenFailed);
      AbortRace();
      co_return;
    }
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

}  // namespace game
