/*
 * Sweeps a sphere along the remaining legs of a WaypointAI's route and ranks the objective targets
 * it hits by their order along the way. StartScan waits for an objective, then ScanTimer repeats:
 * Scan walks the legs, ScanToPosition casts one of them, ProcessScanResults records and ranks the
 * targets, and those never seen before go to the PlayerObjective. Targets the previous scan saw
 * and this one did not get negative priorities. m_loopRunning and m_scanInProgress bar a second
 * loop, so they must be cleared wherever the routines are stopped.
 */
#include "game/world/ships/waypoint_ai_path_scanner.h"

#include <algorithm>

#include "engine/math/vectors.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/world/navigation/waypoint_ai.h"
#include "game/world/objects/player_objective_target_owner.h"

namespace game {

namespace {

// Callers must pass a live target: null would match an entry whose target is gone.
bool Contains(const WaypointAIPathScanner::Targets& list, const PlayerObjectiveTarget* target) {
  return std::any_of(list.begin(), list.end(),
                     [&](const auto& entry) { return entry.TryGet() == target; });
}

}  // namespace

void WaypointAIPathScanner::Describe(engine::Type<WaypointAIPathScanner>& type) {
  type.Field("playerObjective", &WaypointAIPathScanner::playerObjective)
      .Field("waypointAI", &WaypointAIPathScanner::waypointAI)
      .Field("radius", &WaypointAIPathScanner::radius, "units")
      .Field("scaninterval", &WaypointAIPathScanner::scaninterval, "seconds between scans")
      .Field("onlyIncludeWhenTargetIsDestructable",
             &WaypointAIPathScanner::onlyIncludeWhenTargetIsDestructable)
      .Field("scanningEnabled", &WaypointAIPathScanner::scanningEnabled)
      .Field("layerMask", &WaypointAIPathScanner::layerMask, "layer bits")
      .Operation("StartScan", &WaypointAIPathScanner::StartScan)
      .Operation("StopScan", &WaypointAIPathScanner::StopScan);
}
REGISTER_COMPONENT(WaypointAIPathScanner, engine::Component);

bool WaypointAIPathScanner::restrictTo2D() const {
  const WaypointAI* ai = waypointAI.TryGet();
  return ai && ai->restrictTo2D;
}

void WaypointAIPathScanner::OnEnable() {
  // Kept so that a sweep, which starts at the ship itself, can leave the ship's own body out of
  // its hits.
  if (const WaypointAI* ai = waypointAI.TryGet())
    m_ownRigidbody = ai->GetComponentInChildren<engine::RigidBody>();
}

// A deactivated object has lost its routines, so the loop must be startable again.
void WaypointAIPathScanner::OnDisable() {
  if (object().active()) return;
  m_loopRunning = false;
  m_scanInProgress = false;
}

void WaypointAIPathScanner::StartScan() {
  if (m_loopRunning || m_scanInProgress) return;
  m_loopRunning = true;
  StartRoutine(WaitForDependecies());
}

// A scan cut short must not hold the radar off for good: the flags go with the routines.
void WaypointAIPathScanner::StopScan() {
  scanningEnabled = false;
  // OnDisable returns early here if the object is still active, which is why the flags are cleared
  // again below.
  SetEnabled(false);
  StopAllRoutines();
  m_loopRunning = false;
  m_scanInProgress = false;
}

PlayerObjectiveTarget* WaypointAIPathScanner::ExtractPlayerObjectiveTarget(
    const engine::SceneObject& object) {
  const PlayerObjectiveTargetOwner* owner = object.GetComponent<PlayerObjectiveTargetOwner>();
  return owner ? owner->playerObjectiveTarget.TryGet() : nullptr;
}

void WaypointAIPathScanner::UpdatePlayerObjectiveWithNewTargets() {
  if (PlayerObjective* objective = playerObjective.TryGet())
    objective->AddNewObjectiveTarget(newPlayerTargetsDetectedOnLastScan);
}

engine::Routine WaypointAIPathScanner::WaitForDependecies() {
  // The objective may be assigned after StartScan; until then the routine waits without scanning.
  co_await engine::Until([this] { return static_cast<bool>(playerObjective); });
  // Switched on whatever the field held, since ScanTimer would otherwise end on its first pass.
  scanningEnabled = true;
  co_await ScanTimer();
}

engine::Routine WaypointAIPathScanner::ScanTimer() {
  for (;;) {
    // Tested between scans, so clearing the field lets a running scan finish. Dropping
    // m_loopRunning lets StartScan begin a new loop.
    if (!scanningEnabled) {
      co_await engine::NextFrame();
      m_loopRunning = false;
      co_return;
    }
    co_await Scan();
    if (!newPlayerTargetsDetectedOnLastScan.empty()) UpdatePlayerObjectiveWithNewTargets();
    // The interval counts from the end of a scan, so the full period also includes the frames the
    // scan took, one for each leg swept.
    co_await engine::Seconds(scaninterval);
    co_await engine::NextFrame();
  }
}

engine::Routine WaypointAIPathScanner::Scan() {
  m_scanInProgress = true;
  newPlayerTargetsDetectedOnLastScan.clear();
  playerTargetsDetectedInCurrentScan.clear();
  WaypointAI* ai = waypointAI.TryGet();
  if (ai) {
    // The scanner moves onto the ship first, because its own position serves below as the start of
    // the first leg and as the height for flat sweeps.
    object().SetPositionAndRotation(ai->object().position(), ai->object().rotation());
    m_currentWaypointIndex = ai->currentWaypointIndex;
    const int count = static_cast<int>(ai->wayPoints.size());
    // Legs already sailed are skipped: with current index 3 of 6 waypoints, the sweeps run from
    // the ship to 3, from 3 to 4 and from 4 to 5. A negative index starts at 0.
    for (int i = std::max(m_currentWaypointIndex, 0); i < count; ++i) {
      const engine::SceneObject* to = ai->wayPoints[i].TryGet();
      const engine::SceneObject* from = i > 0 ? ai->wayPoints[i - 1].TryGet() : nullptr;
      if (!to) continue;
      // The leg to the current waypoint starts at the ship, and so does a leg whose previous
      // waypoint is gone.
      const glm::vec3 start =
          i == m_currentWaypointIndex || !from ? object().position() : from->position();
      co_await ScanToPosition(start, to->position());
    }
  }
  // Must run before the previous list is overwritten, because it compares the two scans.
  ReprioritiseMissingTargets();
  playerTargetsDetectedInPreviousScan = playerTargetsDetectedInCurrentScan;
  m_scanInProgress = false;
  co_await engine::NextFrame();
}

void WaypointAIPathScanner::ReprioritiseMissingTargets() {
  playerTargetsMissingInCurrentScan.clear();
  for (const auto& entry : playerTargetsDetectedInPreviousScan) {
    PlayerObjectiveTarget* target = entry.TryGet();
    if (!target || Contains(playerTargetsDetectedInCurrentScan, target)) continue;
    // A completed target needs no new priority and is dropped from the comparison.
    if (target->objectiveTargetState == ObjectiveState::Completed) continue;
    playerTargetsMissingInCurrentScan.push_back(entry);
  }
  int k = 0;
  // A priority below 0 completes a target, which may take a later one with it.
  const Targets missing = playerTargetsMissingInCurrentScan;
  for (const auto& entry : missing) {
    PlayerObjectiveTarget* target = entry.TryGet();
    if (!target) continue;
    engine::log::Info("Scanner, will change priority on missing object: {}Priority: -{}",
                      target->DebugName(), k);
    // Live missing targets get -1, -2, -3 and so on, in the order in which the previous scan found
    // them.
    target->ChangePriority(-(k + 1));
    ++k;
  }
}

engine::Routine WaypointAIPathScanner::ScanToPosition(glm::vec3 from, glm::vec3 to) {
  // Both ends take the scanner's height, so that waypoints placed higher or lower do not tilt the
  // sweep off the plane.
  if (restrictTo2D()) {
    from.y = object().position().y;
    to.y = object().position().y;
  }
  const glm::vec3 direction = engine::Normalized(to - from);
  const float distance = glm::length(to - from);
  const std::vector<engine::RaycastHit> hits =
      engine::Physics::SphereCastAll(from, radius, direction, distance, layerMask);
  if (!hits.empty()) ProcessScanResults(hits);
  // One cast a frame spreads the cost of a long route over several frames.
  co_await engine::NextFrame();
}

bool WaypointAIPathScanner::IsOwnBody(const engine::RaycastHit& hit) const {
  return m_ownRigidbody && hit.body == m_ownRigidbody;
}

void WaypointAIPathScanner::ProcessScanResults(const std::vector<engine::RaycastHit>& hits) {
  if (hits.size() == 1 && IsOwnBody(hits.front())) return;
  std::vector<const engine::RaycastHit*> sorted;
  sorted.reserve(hits.size());
  for (const engine::RaycastHit& hit : hits) sorted.push_back(&hit);
  // Nearest first, because both the ranking and the early return below depend on the order of the
  // hits. Sorting pointers leaves the caller's hits untouched.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto* a, const auto* b) { return a->distance < b->distance; });
  for (const engine::RaycastHit* hit : sorted) {
    if (IsOwnBody(*hit)) continue;
    // A collider without a body of its own stands for nothing on the route.
    const engine::RigidBody* body = hit->body.TryGet();
    if (!body) continue;
    const engine::SceneObject& owner = body->object();
    // With this switch on, an object that cannot be destroyed is passed over before the target
    // test, so it does not hide what lies behind it.
    if (onlyIncludeWhenTargetIsDestructable) {
      const TargetingProperties* targeting = owner.GetComponent<TargetingProperties>();
      if (!targeting || !targeting->targetIsDestructible) continue;
    }
    PlayerObjectiveTarget* target = ExtractPlayerObjectiveTarget(owner);
    if (!target) return;  // the farther hits of this sweep are hidden behind it
    if (!Contains(playerTargetsDetectedInCurrentScan, target)) {
      playerTargetsDetectedInCurrentScan.emplace_back(target);
      // The rank is the list size after adding: the first target found gets 1, the second 2. A
      // target hit again on a later leg keeps its first rank.
      target->ChangePriority(static_cast<int>(playerTargetsDetectedInCurrentScan.size()));
    }
    // This list is not emptied between scans, so a target that goes missing and reappears is
    // ranked again but not handed to the objective a second time.
    if (!Contains(previouslyDetectedPlayerTargets, target)) {
      newPlayerTargetsDetectedOnLastScan.emplace_back(target);
      previouslyDetectedPlayerTargets.emplace_back(target);
    }
  }
}

}  // namespace game
