/*
 * Has a lead ship adapt to the player who follows it. Each frame the distance to the player's
 * vehicle is sorted into one of four bands; the band sets the lead's speed and runs the
 * disqualification countdown, and a change of band can bring up a notification. Initialization
 * must come first, since it finds the navigator and fills the countdown. The in-progress routine
 * then holds the lead back briefly, sends it off and loops until the target completes, fails or
 * otherwise leaves its in-progress state. FollowMeObjective reads the same band to show its
 * countdown text.
 */
#include "game/objectives/kinds/follow_me_objective_target.h"

#include <glm/geometric.hpp>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/objectives/hud/gui_elements.h"
#include "game/player/player_script.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

namespace {

using Band = FollowMeObjectiveTarget::InProgressSubState;

constexpr float kDelayBeforeSailing = 0.5f;  // seconds
// Speed orders go out on every tenth frame, so a new band can take up to ten frames to reach the
// lead.
constexpr int kSpeedUpdateFrames = 10;
constexpr float kArrivalShareOfTooFar = 0.5f;

}  // namespace

void FollowMeObjectiveTarget::Describe(engine::Type<FollowMeObjectiveTarget>& type) {
  type.Field("timeToDisqualifation", &FollowMeObjectiveTarget::timeToDisqualifation, "seconds")
      .Field("disqualificationThreshold", &FollowMeObjectiveTarget::disqualificationThreshold,
             "world units")
      .Field("tooFarAwayThreshold", &FollowMeObjectiveTarget::tooFarAwayThreshold, "world units")
      .Field("tooCloseThreshold", &FollowMeObjectiveTarget::tooCloseThreshold, "world units")
      .Field("maxVelocity", &FollowMeObjectiveTarget::maxVelocity, "units per second")
      .Field("preferedVelocity", &FollowMeObjectiveTarget::preferedVelocity, "units per second")
      .Field("minVelocity", &FollowMeObjectiveTarget::minVelocity, "units per second")
      .Field("notificationCooldown", &FollowMeObjectiveTarget::notificationCooldown, "seconds")
      .Field("tooCloseNotifactionPrefab", &FollowMeObjectiveTarget::tooCloseNotifactionPrefab)
      .Field("tooFarawayNotifactionPrefab", &FollowMeObjectiveTarget::tooFarawayNotifactionPrefab);
}
REGISTER_COMPONENT(FollowMeObjectiveTarget, PlayerObjectiveTarget);

void FollowMeObjectiveTarget::CustomInitialization() {
  m_waypointAI = object().GetComponent<WaypointAI>();
  if (WaypointAI* navigator = m_waypointAI.TryGet()) {
    // The trip has to end at the last waypoint, because arrival also needs the player to close in
    // on the lead.
    navigator->continueForwardAfterLastWaypoint = false;
  }
  // Filling the countdown is not a warning: a flawless follow rates 1.
  timeRemaingToDisqualifation = timeToDisqualifation;
  numberOfWarnings = 0;
}

void FollowMeObjectiveTarget::ResetDisqualificationTimer() {
  // Coming back in time refills the whole countdown but costs one warning, which lowers the
  // rating.
  timeRemaingToDisqualifation = timeToDisqualifation;
  numberOfWarnings += 1;
}

void FollowMeObjectiveTarget::UpdateDisqualificationTimer() {
  // Failure comes one call after the time runs out: 0.02 s left and a 0.03 s frame give -0.01, and
  // the next call fails the target.
  if (timeRemaingToDisqualifation > 0) {
    timeRemaingToDisqualifation -= engine::Time::frameTime();
  } else {
    Failed();
  }
}

void FollowMeObjectiveTarget::DisplayNotification() {
  // The other two bands show nothing here: a good distance needs no warning, and disqualification
  // has its own countdown text.
  if (inProgressSubState == Band::TooFarAway) {
    CreateGuiElement(tooFarawayNotifactionPrefab.TryGet(), glm::vec3(0), glm::quat(1, 0, 0, 0));
  } else if (inProgressSubState == Band::TooClose) {
    CreateGuiElement(tooCloseNotifactionPrefab.TryGet(), glm::vec3(0), glm::quat(1, 0, 0, 0));
  }
  // Started for every reported change, even one that showed nothing, so returning to a good
  // distance also silences the next few seconds.
  StartRoutine(NotificationCoolDown());
}

engine::Routine FollowMeObjectiveTarget::NotificationCoolDown() {
  m_notificationCoolDownInprogress = true;
  co_await engine::Seconds(notificationCooldown);
  m_notificationCoolDownInprogress = false;
}

Band FollowMeObjectiveTarget::BandFor(float distance) const {
  // The thresholds must rise in this order, and each limit belongs to the farther band. With 20,
  // 60 and 100, a distance of 20 is good, 60 is too far and 100 starts the disqualification.
  if (distance < tooCloseThreshold) return Band::TooClose;
  if (distance < tooFarAwayThreshold) return Band::GoodDistance;
  if (distance < disqualificationThreshold) return Band::TooFarAway;
  return Band::DisqualificationInProgress;
}

float FollowMeObjectiveTarget::VelocityFor(Band band) const {
  // The closer the player, the faster the lead: it pulls away when crowded and slows for one who
  // falls behind.
  switch (band) {
    case Band::TooClose:
      return maxVelocity;
    case Band::GoodDistance:
      return preferedVelocity;
    case Band::TooFarAway:
      return minVelocity;
    case Band::DisqualificationInProgress:
      break;
  }
  // Beyond the last limit the lead is told to stop, which lets the player catch up before the
  // countdown ends.
  return 0;
}

void FollowMeObjectiveTarget::MeasureBand() {
  // With no vehicle the last distance stands, and the band is worked out from that.
  if (const engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject()) {
    distanceToPlayer = glm::distance(object().position(), vehicle->position());
  }
  inProgressSubState = BandFor(distanceToPlayer);
}

engine::Routine FollowMeObjectiveTarget::UpdateInProgressCustomCompletion() {
  // The lead's marker tells the distance from the lesson's first frame, while the lead waits to
  // set off: the band it would otherwise show is the one it was built with, "too close". The
  // countdown, and its words, start only once the lead is under way. The first step after the
  // wait still compares with the band the watch began in, so a helicopter that starts out too far
  // is told so as the lead sets off.
  const Band startedIn = inProgressSubState;
  for (float waited = 0; waited < kDelayBeforeSailing; waited += engine::Time::frameTime()) {
    MeasureBand();
    // FollowMeObjective shows its countdown on seeing this band, so it is lowered by one while the
    // lead waits.
    if (inProgressSubState == Band::DisqualificationInProgress)
      inProgressSubState = Band::TooFarAway;
    co_await engine::NextFrame();
  }
  if (WaypointAI* navigator = m_waypointAI.TryGet()) navigator->Enroute();
  bool firstStep = true;
  while (objectiveTargetState == ObjectiveState::InProgress) {
    // Must be saved before MeasureBand overwrites the band, since the warning and the notification
    // below both depend on comparing the two.
    _previousInProgressSubState = firstStep ? startedIn : inProgressSubState;
    firstStep = false;
    MeasureBand();
    WaypointAI* navigator = m_waypointAI.TryGet();
    if (navigator && engine::Time::frameCount() % kSpeedUpdateFrames == 0) {
      navigator->SetTargetVelocity(VelocityFor(inProgressSubState));
    }
    // No warning rates 1, one rates 0.75 and two or more rate 0.5. A warning added further down
    // shows in the rating on the next frame.
    scoreRating = numberOfWarnings == 0 ? 1.0f : numberOfWarnings == 1 ? 0.75f : 0.5f;
    if (inProgressSubState == Band::DisqualificationInProgress) {
      UpdateDisqualificationTimer();
    } else if (_previousInProgressSubState == Band::DisqualificationInProgress) {
      // Reached only on the frame the player comes back, so one stay beyond the limit costs one
      // warning however long it lasted.
      ResetDisqualificationTimer();
    }
    // The timer may just have failed the target; leaving here keeps it from also completing or
    // showing a notification in the same frame.
    if (objectiveTargetState != ObjectiveState::InProgress) break;
    if (navigator && !navigator->wayPoints.empty()) {
      progress = navigator->progress;
      // The lead's arrival is not enough: with a too-far limit of 60 the player must be nearer
      // than 30. Until then the loop goes on, and the countdown can still fail the target.
      if (navigator->state == WaypointAI::State::ReachedDestination &&
          distanceToPlayer < tooFarAwayThreshold * kArrivalShareOfTooFar) {
        Completed();
        break;
      }
    }
    // A change during the cooldown is dropped and not kept for later, because the next frame
    // already takes the new band as the previous one.
    if (inProgressSubState != _previousInProgressSubState && !m_notificationCoolDownInprogress) {
      DisplayNotification();
    }
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

}  // namespace game
