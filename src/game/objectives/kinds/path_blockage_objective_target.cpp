/*
 * Tracks a group of blockers from setup to a final rating. Initialization lists them, subscribes
 * to their destruction events and sizes the box, then a routine waits for the level and finds the
 * first convoy ship. From there two paths lead to CustomCompleted: the events shrink the list
 * until it is empty, or Update sets shipHasPassedBy and the in-progress routine acts on it. Both
 * rest on the count taken at initialization, which stays the divisor for progress and rating.
 */
#include "game/objectives/kinds/path_blockage_objective_target.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/kinds/path_blockage_objective_target_owner.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/world/navigation/waypoint_ai.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

constexpr float kReadyDelay = 0.1f;  // seconds
constexpr int kPassingTestFrames = 5;
constexpr float kLookAhead = 700;  // world units ahead of the ship
const glm::vec3 kMinimumBoxSize{2000, 1000, 2000};

}  // namespace

void PathBlockageObjectiveTarget::Describe(engine::Type<PathBlockageObjectiveTarget>& type) {
  using P = PathBlockageObjectiveTarget;
  type.Field("childrenAreBlockingObjects", &P::childrenAreBlockingObjects)
      .Field("padding", &P::padding, "world units")
      .Field("distanceInFronOfObject", &P::distanceInFronOfObject, "world units")
      .Field("verticalBoundingBoxHeight", &P::verticalBoundingBoxHeight, "world units")
      .Field("thresHoldForSinking", &P::thresHoldForSinking, "world height")
      .Field("blockingObjects", &P::blockingObjects);
}
REGISTER_COMPONENT(PathBlockageObjectiveTarget, PlayerObjectiveTarget);

void PathBlockageObjectiveTarget::AddBlockingObject(engine::SceneObject* blocker) {
  if (!blocker) return;
  const bool known = std::any_of(blockingObjects.begin(), blockingObjects.end(),
                                 [&](const auto& entry) { return entry.TryGet() == blocker; });
  if (!known) blockingObjects.emplace_back(blocker);
}

// Lost references are skipped and left out of the divisor. With no blocker left the object's own
// position stands in, which avoids dividing by zero.
glm::vec3 PathBlockageObjectiveTarget::CalculateCenterOfBlockers() const {
  glm::vec3 sum{0};
  int count = 0;
  for (const auto& blocker : blockingObjects) {
    if (!blocker) continue;
    sum += blocker->position();
    ++count;
  }
  return count > 0 ? sum / static_cast<float>(count) : object().position();
}

void PathBlockageObjectiveTarget::CaluclateBounds() {
  engine::Bounds box = engine::Bounds::FromCenterSize(CalculateCenterOfBlockers(), glm::vec3(1));
  for (const auto& blocker : blockingObjects) {
    if (blocker) box.Encapsulate(blocker->position());
  }
  glm::vec3 size = box.size();
  const float length = glm::length(size);
  // Scaling by 1 + padding / length makes the box's diagonal longer by `padding`, shared out in
  // proportion to each side. Two blockers 3000 apart along x give a size of (3000, 1, 1) and a
  // factor of about 1.17, so x grows to about 3500; y and z are then raised to their minimums,
  // 1000 and 2000.
  if (length > 0) size *= 1 + padding / length;
  size.y += verticalBoundingBoxHeight;
  _initialBounds = engine::Bounds::FromCenterSize(box.center, glm::max(size, kMinimumBoxSize));
}

void PathBlockageObjectiveTarget::CustomInitialization() {
  // Turns true only at the end of WaitForLevelSystems, so a second call before that still runs the
  // whole setup.
  if (_initialized) return;
  _destroyedByPlayer = 0;
  if (childrenAreBlockingObjects) {
    // A child that is scene-set already, or that registered itself through its owner, is
    // listed once: listed twice it would count twice in every ratio, and since a destroyed
    // blocker leaves the list once, the target could never complete.
    for (engine::SceneObject* child : object().children()) AddBlockingObject(child);
  }
  if (blockingObjects.empty()) {
    engine::log::Error(
        "PathBlockageObjectiveTarget CustomInitialization() Failed as there are no blockers{}",
        object().name());
    return;
  }
  for (const auto& blocker : blockingObjects) {
    if (!blocker) continue;
    if (GamePlayStatsScript* stats = blocker->GetComponent<GamePlayStatsScript>()) {
      // Removed before being added, since an earlier setup may have subscribed already and a
      // doubled handler would count one kill twice.
      stats->OnDestroyedByPlayerWithWeapons.Remove(
          this, &PathBlockageObjectiveTarget::ObjectDestroyedByPlayerProgress);
      stats->OnDestroyedByCollision.Remove(this,
                                           &PathBlockageObjectiveTarget::OnHitByCargoShipProgress);
      stats->OnDestroyedByPlayerWithWeapons.Add(
          this, &PathBlockageObjectiveTarget::ObjectDestroyedByPlayerProgress);
      stats->OnDestroyedByCollision.Add(this,
                                        &PathBlockageObjectiveTarget::OnHitByCargoShipProgress);
    }
    if (auto* owner = blocker->GetComponent<PathBlockageObjectiveTargetOwner>()) {
      owner->playerObjectiveTarget = this;
    } else {
      engine::log::Error(
          " PathBlockageObjectiveTarget WaypointAIPathScannerHitObjectiveProperties are missing "
          "on: {}",
          blocker->name());
    }
  }
  CaluclateBounds();
  // Taken after the children are gathered, and not lowered as blockers go: the ratios need the
  // full starting number.
  m_initalTargetSubObjectCount = static_cast<int>(blockingObjects.size());
  _previousBlockingObjectCount = m_initalTargetSubObjectCount;
  StartRoutine(WaitForLevelSystems());
}

engine::Routine PathBlockageObjectiveTarget::WaitForLevelSystems() {
  co_await engine::Seconds(kReadyDelay);
  while (!LevelSystems::instance || !LevelSystems::isReady) co_await engine::NextFrame();
  auto mission = [] {
    const MissionManager* missions = LevelSystems::MissionManager();
    return missions ? missions->mission.TryGet() : nullptr;
  };
  while (!mission()) co_await engine::NextFrame();
  // Only the first ship of the convoy is watched; the others do not affect this target.
  PirateAttackMission* convoy = mission()->GetComponent<PirateAttackMission>();
  CargoShip* ship =
      convoy && !convoy->cargoShips.empty() ? convoy->cargoShips.front().TryGet() : nullptr;
  WaypointAI* navigator = ship ? ship->GetComponent<WaypointAI>() : nullptr;
  // Without a navigator `_initialized` stays false, so Update never tests for passing. The
  // destruction events can still complete the target.
  if (!navigator) {
    engine::log::Error("PathBlockageObjectiveTarget on {}: no convoy ship with a route to watch",
                       name());
    co_return;
  }
  _pirateAttackMission = convoy;
  _waypointAI = navigator;
  // Set last, because Update takes it as the sign that the navigator has been found.
  _initialized = true;
}

// The player's kills over the starting count: with four blockers, three shot and one rammed, the
// share is 0.75.
float PathBlockageObjectiveTarget::KillShare() const {
  if (_destroyedByPlayer == 0 || m_initalTargetSubObjectCount == 0) return 0;
  return static_cast<float>(_destroyedByPlayer) / static_cast<float>(m_initalTargetSubObjectCount);
}

void PathBlockageObjectiveTarget::LoseBlocker(GamePlayStatsScript* stats) {
  // Both handlers go whichever event fired, so the same blocker cannot be counted again through
  // the other one.
  stats->OnDestroyedByPlayerWithWeapons.Remove(
      this, &PathBlockageObjectiveTarget::ObjectDestroyedByPlayerProgress);
  stats->OnDestroyedByCollision.Remove(this,
                                       &PathBlockageObjectiveTarget::OnHitByCargoShipProgress);
  const engine::SceneObject* blocker = &stats->object();
  std::erase_if(blockingObjects, [&](const auto& entry) { return entry.TryGet() == blocker; });
}

void PathBlockageObjectiveTarget::ObjectDestroyedByPlayerProgress(GamePlayStatsScript* stats) {
  // After completion the rating stands: a late kill or ram changes nothing.
  if (!IsFinished()) _destroyedByPlayer += 1;
  LoseBlocker(stats);
  // Must follow the count above: losing the last blocker completes the target here, and the final
  // rating has to include this kill.
  UpdateBlockingObjects();
}

void PathBlockageObjectiveTarget::OnHitByCargoShipProgress(GamePlayStatsScript* stats) {
  LoseBlocker(stats);
  UpdateBlockingObjects();
}

void PathBlockageObjectiveTarget::UpdateBlockingObjects() {
  // Copied before the finished check, so the child list follows the blockers even after
  // completion.
  children = blockingObjects;
  if (IsFinished()) return;
  const int remaining = static_cast<int>(blockingObjects.size());
  const float initial = static_cast<float>(m_initalTargetSubObjectCount);
  // Until completion the rating equals progress, rams included: one of four gone gives 0.25 for
  // both. CustomCompleted then replaces the rating with the kill share.
  progress = scoreRating = initial > 0 ? (initial - static_cast<float>(remaining)) / initial : 1.0f;
  _previousBlockingObjectCount = remaining;
  if (remaining == 0) CustomCompleted();
}

void PathBlockageObjectiveTarget::CustomCompleted() {
  // Rating and progress are settled before Completed() is called. If the ship passes with one of
  // four blockers shot, the rating is 0.25 while progress is 1.
  scoreRating = KillShare();
  progress = 1;
  Completed();
}

// A lost reference counts as sunk, and an empty list gives true. A height of exactly -25 is sunk
// by default, -24 is not.
bool PathBlockageObjectiveTarget::AllBlockersSunk() const {
  return std::none_of(blockingObjects.begin(), blockingObjects.end(), [&](const auto& blocker) {
    return blocker && blocker->position().y > thresHoldForSinking;
  });
}

void PathBlockageObjectiveTarget::TestPassing() {
  const WaypointAI* navigator = _waypointAI.TryGet();
  if (!navigator) return;
  const engine::SceneObject& ship = navigator->object();
  const glm::vec3 lookAhead = ship.position() + ship.forward() * kLookAhead;
  // The point must be seen inside once before being outside means anything; otherwise a ship still
  // approaching would count as past. Since the point lies 700 ahead, a ship heading straight for a
  // far face 1000 away passes after sailing just over 300.
  if (!shipHasReachedBounds) shipHasReachedBounds = _initialBounds.Contains(lookAhead);
  if (shipHasReachedBounds && !_initialBounds.Contains(lookAhead)) shipHasPassedBy = true;
  if (AllBlockersSunk()) shipHasPassedBy = true;
}

void PathBlockageObjectiveTarget::Update() {
  if (_initialized && objectiveTargetState != ObjectiveState::Completed && !shipHasPassedBy &&
      m_interwalUpdateHelper.ShoudlWeExecuteThisFrameForInterwal(kPassingTestFrames)) {
    TestPassing();
  }
  // The box follows this object while keeping the size calculated at initialization.
  _initialBounds.center = object().position();
}

engine::Routine PathBlockageObjectiveTarget::UpdateInProgressCustomCompletion() {
  while (!IsFinished()) {
    // Update only raises the flag; completion happens here. A flag raised before the target is in
    // progress therefore takes effect on the first pass.
    if (shipHasPassedBy) {
      CustomCompleted();
      co_await engine::NextFrame();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void PathBlockageObjectiveTarget::OnDisable() {
  PlayerObjectiveTarget::OnDisable();
  for (engine::SceneObject* child : object().children()) {
    if (GamePlayStatsScript* stats = child->GetComponent<GamePlayStatsScript>()) {
      stats->OnDestroyedByPlayerWithWeapons.Remove(
          this, &PathBlockageObjectiveTarget::ObjectDestroyedByPlayerProgress);
      stats->OnDestroyedByCollision.Remove(this,
                                           &PathBlockageObjectiveTarget::OnHitByCargoShipProgress);
    }
  }
  // Cleared so that the next CustomInitialization does not return early, and so that Update stops
  // testing until a navigator is found again.
  _initialized = false;
  _waypointAI = nullptr;
  _pirateAttackMission = nullptr;
}

}  // namespace game
