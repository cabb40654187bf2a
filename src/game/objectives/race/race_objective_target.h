#pragma once

// A timed race through checkpoint gates: a countdown, then one or more laps over the gates in
// order. Every gate passed adds bonus time, a clock that runs out aborts the race, and the best
// finishing time rates it (0.9 at best). A race can be flown again; the best time stands for the
// level. The HUD's race indicator reads the state fields below.
//
// | operation (by name)      | effect                                     |
// |--------------------------|--------------------------------------------|
// | StartRace                | starts the countdown                       |
// | AbortRace                | hides the gates and resets the race        |
// | PrepareRaceForAnotherRound | back to NotStarted                       |

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/core/config/resource_keys.h"
#include "game/objectives/targets/player_objective_target.h"

namespace engine {
class CameraPath;
}

namespace game {

class LevelObjectIndicator;
class PlayerVehicle;
class RaceCheckpoint;
class RaceTrack;

class RaceObjectiveTarget : public PlayerObjectiveTarget {
 public:
  enum class InProgressSubState {
    InitializeRace = 0,
    StartCountdown = 1,
    CountingDown = 2,
    Racing = 3,
    RaceFinished = 4,
    TimeOut = 5,
  };
  using Gates = std::vector<engine::Ref<RaceCheckpoint>>;

  float remainingTime = 0;              ///< Seconds before time-out.
  float completionTime = 0;             ///< Seconds of the last finished race.
  float remainingCountDownToStart = 0;  ///< Seconds.
  float remainingTimeAtStart = 10;      ///< Seconds on the clock when racing begins.
  int currentLap = 0;                   ///< From 1.
  int numberOfLapsDone = 0;
  int completedCheckPoints = 0;
  InProgressSubState inProgressSubState = InProgressSubState::InitializeRace;
  float countDownToStart = 10;                   ///< Seconds.
  float constantExtraTimeForEachCheckpoint = 5;  ///< Seconds per gate.
  float coverageBasedTotalExtraTime = 0;         ///< Seconds per lap, shared by coverage.
  int numberOfLapsRequired = 1;
  float criticalTimeThreshold = 10;  ///< Seconds at or below which the HUD warns.
  float disqualificationTime = 10;   ///< Seconds; kept for authoring.
  bool freezePlayerDuringCountdown = false;
  bool disablePlayerControlsDuringCountDown = false;
  float timeToResetWhenFailed = 2;     ///< Seconds from time-out to abort.
  float timeToResetWhenCompleted = 2;  ///< Seconds from the finish to completion.
  ResourceKeys::AudioItemEnum checkPointAudioItemEnum = ResourceKeys::AudioItemEnum::CheckPointBeep;
  engine::Ref<engine::SceneObject> lapNotificationPrefab;
  std::string finishLineSound;  ///< Audio item; empty for none.
  int numberOfCheckpoints = 0;  ///< Gates to place when there is no track.
  bool hideCheckPointsBeforeStart = true;
  engine::Ref<RaceTrack> raceTrack;
  engine::Ref<engine::CameraPath> raceTrackPath;
  engine::Ref<engine::SceneObject> checkPointPrefab;
  engine::Ref<engine::SceneObject> checkpointHierarchy;  ///< This object when not authored.
  engine::Ref<engine::SceneObject> checkPointIndicatorPrefab;
  engine::Ref<engine::SceneObject> abortRaceTrigger;  ///< Shown from the third gate on.
  std::vector<float> ratingThresholds;                ///< Four finishing times, slowest first.
  Gates m_checkpoints;                                ///< The gates of one lap, in order.
  Gates m_remainingCompletionSequence;                ///< Laps × gates still to pass.
  engine::Ref<PlayerVehicle> m_playerVehicle;
  bool m_completedBefore = false;
  float m_startTime = 0;  ///< Game seconds.
  float m_endTime = 0;
  float m_lastCheckPointTime = 0;
  float m_timeSinceLastCheckpoint = 0;
  float m_bestTime = std::numeric_limits<float>::max();
  engine::Ref<LevelObjectIndicator> m_checkpointIndicator;

  void StartRace();
  void AbortRace();
  void RaceFinishedStateWhichIsPrettyMuchAReset();
  void PrepareRaceForAnotherRound() { objectiveTargetState = ObjectiveState::NotStarted; }
  void InitializeRaceState();
  void BuildCompletionSequence();
  void EnableNextCheckpoint();
  void OnCheckpointTriggered(RaceCheckpoint* triggeredCheckPoint);
  void CompleteCheckpoint(RaceCheckpoint& checkPoint);
  void BuildRaceTrack();
  float CalculateRatingForTime(float time) const;

  static void Describe(engine::Type<RaceObjectiveTarget>& type);

 protected:
  void OnCreate() override;
  void CustomInitialization() override;
  engine::Routine UpdateInProgressCustomCompletion() override;
  engine::Routine UpdateInProgressCustomFail() override;

 private:
  void ReturnIndicator();
  void SetGatesActive(bool active);
  static float Now();
};
ENUM_NAMES(RaceObjectiveTarget::InProgressSubState, InitializeRace, StartCountdown, CountingDown,
           Racing, RaceFinished, TimeOut);

}  // namespace game
