#pragma once

// The lead ship that the player must follow at a sensible distance. The ship slows down when the
// player falls behind and speeds up when the player crowds it; beyond the disqualification
// distance it waits, and a countdown runs that fails the target when it runs out. Each return
// from that range counts as a warning and lowers the rating: 1 with none, 0.75 after one, 0.5
// after more. The target completes once the ship has arrived with the player close by.

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

class WaypointAI;

class FollowMeObjectiveTarget : public PlayerObjectiveTarget {
 public:
  enum class InProgressSubState {
    TooClose = 0,
    GoodDistance = 1,
    TooFarAway = 2,
    DisqualificationInProgress = 3,
  };

  InProgressSubState inProgressSubState = InProgressSubState::TooClose;
  float timeRemaingToDisqualifation = 0;  ///< Seconds left of the countdown.
  float distanceToPlayer = 0;             ///< World units, last measured.
  InProgressSubState _previousInProgressSubState = InProgressSubState::TooClose;
  int numberOfWarnings = 0;
  float timeToDisqualifation = 0;       ///< Seconds of the countdown.
  float disqualificationThreshold = 0;  ///< World units from which the countdown runs.
  float tooFarAwayThreshold = 0;        ///< World units from which the player is too far.
  float tooCloseThreshold = 0;          ///< World units below which the player is too close.
  float maxVelocity = 100;              ///< Lead-ship speed while the player is too close.
  float preferedVelocity = 0;           ///< Speed at a good distance.
  float minVelocity = 0;                ///< Speed while the player is too far.
  float notificationCooldown = 1;       ///< Seconds between two band notifications.
  engine::Ref<engine::SceneObject> tooCloseNotifactionPrefab;
  engine::Ref<engine::SceneObject> tooFarawayNotifactionPrefab;
  bool m_notificationCoolDownInprogress = false;
  engine::Ref<WaypointAI> m_waypointAI;

  void ResetDisqualificationTimer();
  void UpdateDisqualificationTimer();
  void DisplayNotification();

  static void Describe(engine::Type<FollowMeObjectiveTarget>& type);

 protected:
  void CustomInitialization() override;
  engine::Routine UpdateInProgressCustomCompletion() override;

 private:
  InProgressSubState BandFor(float distance) const;
  /// Measures the distance to the helicopter and takes the band it is in.
  void MeasureBand();
  float VelocityFor(InProgressSubState band) const;
  engine::Routine NotificationCoolDown();
};
ENUM_NAMES(FollowMeObjectiveTarget::InProgressSubState, TooClose, GoodDistance, TooFarAway,
           DisqualificationInProgress);

}  // namespace game
