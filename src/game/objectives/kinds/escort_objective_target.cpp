/*
 * Follows a ship's waypoint navigator, copies its progress each frame and completes the target on
 * arrival or when the mission's content is complete. The route ends and the speed controller are
 * taken from the navigator once it has left Idle. Completion then rates the trip's time between
 * the controller's slow and full-speed times, so without that controller the rating falls back on
 * progress alone.
 */
#include "game/objectives/kinds/escort_objective_target.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/world/navigation/waypoint_ai.h"
#include "game/world/ships/collision_based_velocity_controller.h"

namespace game {

namespace {

// The full-speed time is out of reach in play; a margin over it still rates whole.
constexpr float kFullSpeedMargin = 1.15f;

bool MissionIs(MissionManager::State state) {
  // Without a mission manager every question is answered no, so a routine waiting for the mission
  // keeps waiting.
  const MissionManager* mission = LevelSystems::MissionManager();
  return mission && mission->state == state;
}

}  // namespace

void EscortObjectiveTarget::Describe(engine::Type<EscortObjectiveTarget>& type) {
  type.Field("_waypointAI", &EscortObjectiveTarget::_waypointAI)
      .Field("autoStartOnEnroute", &EscortObjectiveTarget::autoStartOnEnroute);
}
REGISTER_COMPONENT(EscortObjectiveTarget, PlayerObjectiveTarget);

void EscortObjectiveTarget::CustomInitialization() {
  if (_waypointAI->state == WaypointAI::State::Enroute) {
    InitializeWithWayPointData();
  } else {
    StartRoutine(WaitForWaypointAIToStart());
  }
}

engine::Routine EscortObjectiveTarget::WaitForWaypointAIToStart() {
  while (_waypointAI->state == WaypointAI::State::Idle) co_await engine::NextFrame();
  // The ship may sail before the mission runs, so the route is read now and the start waits for
  // both.
  InitializeWithWayPointData();
  while (!MissionIs(MissionManager::State::InProgress)) co_await engine::NextFrame();
  if (autoStartOnEnroute) InProgress();
}

void EscortObjectiveTarget::InitializeWithWayPointData() {
  WaypointAI& navigator = *_waypointAI;
  // The ends of an empty list must not be read. A single waypoint serves as both start and
  // destination.
  if (!navigator.wayPoints.empty()) {
    m_start = navigator.wayPoints.front();
    m_destination = navigator.wayPoints.back();
  }
  // The controller sits on the navigator's object, which need not be this one.
  m_dynamicCargoShipSpeed = navigator.object().GetComponent<CollisionBasedVelocityController>();
}

engine::Routine EscortObjectiveTarget::UpdateInProgressCustomCompletion() {
  for (;;) {
    if (objectiveTargetState == ObjectiveState::Completed) {
      Completed();
      break;
    }
    WaypointAI& navigator = *_waypointAI;
    // The watch goes on only while both hold. Any other combination ends it, and completes the
    // target only if the ship has arrived.
    if (objectiveTargetState == ObjectiveState::InProgress &&
        navigator.state == WaypointAI::State::Enroute) {
      progress = navigator.progress;
      if (MissionIs(MissionManager::State::ContentComplete)) {
        // Set before completing, so the fallback rating is 1 even though the ship is still on its
        // way.
        progress = 1;
        Completed();
      }
      co_await engine::NextFrame();
      continue;
    }
    if (navigator.state == WaypointAI::State::ReachedDestination) Completed();
    break;
  }
  co_await engine::NextFrame();
}

void EscortObjectiveTarget::Completed() {
  // The routine can call this again on the pass after completion; the check keeps the first
  // rating.
  if (!IsFinished()) CalculateScoreRating();
  PlayerObjectiveTarget::Completed();
}

void EscortObjectiveTarget::CalculateScoreRating() {
  const CollisionBasedVelocityController* speed = m_dynamicCargoShipSpeed.TryGet();
  if (speed) {
    m_maxTravelTime = speed->GetMaxTravelTime();
    m_minTravelTime = speed->GetMinTravelTime() * kFullSpeedMargin;
    // Adding the least time still needed lets a trip cut short by the mission's end be rated as a
    // whole one.
    const float expected = _waypointAI->TravelTime() + speed->GetRemainingMinTravel();
    // With a slow time of 200 s and a full-speed time of 100 s the range is 200 to 115, so 157.5 s
    // rates 42.5 / 85 = 0.5.
    scoreRating =
        std::clamp((m_maxTravelTime - expected) / (m_maxTravelTime - m_minTravelTime), 0.0f, 1.0f);
  }
  // Equal limits can give 0 / 0, which is not a number; that case, like a missing controller,
  // rates by arrival.
  if (!speed || std::isnan(scoreRating)) scoreRating = progress == 1 ? 1.0f : 0.0f;
  engine::log::Info("CalculateScoreRating: {} Result: {}", object().name(), scoreRating);
}

}  // namespace game
