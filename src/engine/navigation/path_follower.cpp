/*
 * Moves a unit along a path that is searched asynchronously and refreshed while its target lives.
 * A request leaves with the feet position and goal, the answer replaces the stored path and
 * restarts the corner index, and each Update turns that state into a horizontal velocity, a
 * limited turn and a step. LateUpdate asks again once the last answer is in and the interval has
 * passed. Switching off cancels the request and clears the path, so enabling starts afresh.
 */
#include "engine/navigation/path_follower.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/local_avoidance.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

// Facing straight away still moves at this share of the speed, so that a unit turns on the spot
// rather than stands.
constexpr float kSlowestFacing = 0.2f;
// Absorbs rounding, and ends the ever smaller steps of a slowdown when endReachedDistance is 0.
constexpr float kArrivalSlack = 1e-3f;

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0, v.z}; }
float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(Flat(a - b)); }

}  // namespace

void PathFollower::Describe(Type<PathFollower>& type) {
  type.Field("target", &PathFollower::target)
      .Field("canSearch", &PathFollower::canSearch)
      .Field("canMove", &PathFollower::canMove)
      .Field("speed", &PathFollower::speed, "units a second")
      .Field("endReachedDistance", &PathFollower::endReachedDistance, "units, horizontal")
      .Field("slowdownDistance", &PathFollower::slowdownDistance, "units")
      .Field("pickNextWaypointDistance", &PathFollower::pickNextWaypointDistance, "units")
      .Field("rotationSpeed", &PathFollower::rotationSpeed, "degrees a second")
      .Field("repathRate", &PathFollower::repathRate, "game seconds between searches")
      .Field("closestOnPathCheck", &PathFollower::closestOnPathCheck)
      .Field("graphMask", &PathFollower::graphMask, "bit n searches graph n");
}
REGISTER_COMPONENT(PathFollower, Component);

glm::vec3 PathFollower::GetFeetPosition() const { return object().position(); }

void PathFollower::OnEnable() { EnableStep(); }
void PathFollower::OnDisable() { DisableStep(); }

void PathFollower::EnableStep() {
  reached_ = false;
  canSearchAgain_ = true;
  // Far enough in the past that LateUpdate may search at once if the target is only set later.
  lastSearch_ = -1e9;
  if (canSearch && target) SearchPath();
}

void PathFollower::DisableStep() {
  if (Navigation* navigation = Navigation::TryGet()) navigation->Cancel(*this);
  path_ = {};
  hasPath_ = false;
  reached_ = false;
  canSearchAgain_ = true;
  waypoint_ = 0;
}

void PathFollower::SearchPath() {
  // Without a target the timer and the pending flag stay untouched, so a later target is searched
  // for without delay.
  SceneObject* aim = target.TryGet();
  if (!aim) return;
  RequestPathTo(aim->position());
}

void PathFollower::RequestPathTo(glm::vec3 goal) {
  lastSearch_ = Time::gameTime();
  // Blocks LateUpdate from asking again until OnPathComplete runs, so a slow search isn't
  // requested twice.
  canSearchAgain_ = false;
  lastTarget_ = goal;
  Ref<PathFollower> self(this);
  Navigation::Get().RequestPath(*this, GetFeetPosition(), goal,
                                static_cast<std::uint32_t>(graphMask),
                                [self](const NavigationPath& path) {
                                  // A follower switched off since it asked takes no path.
                                  PathFollower* follower = self.TryGet();
                                  if (follower && follower->isActiveAndEnabled())
                                    follower->OnPathComplete(path);
                                });
}

void PathFollower::OnPathComplete(const NavigationPath& path) {
  // Set before the early return, so a failed search can be retried; the unit meanwhile keeps its
  // previous path.
  canSearchAgain_ = true;
  if (!path.found || path.corners.empty()) return;
  path_ = path;
  hasPath_ = true;
  reached_ = false;
  waypoint_ = 0;
  if (closestOnPathCheck) {
    // The search started from where the unit stood a tick or more ago: skip corners passed.
    const glm::vec3 feet = GetFeetPosition();
    // The last corner is never skipped, which keeps waypoint_ a valid index.
    const int last = static_cast<int>(path_.corners.size()) - 1;
    while (waypoint_ < last &&
           FlatDistance(feet, path_.corners[waypoint_]) < pickNextWaypointDistance)
      ++waypoint_;
  }
}

glm::vec3 PathFollower::CalculateVelocity(glm::vec3 position) {
  if (!hasPath_ || path_.corners.empty()) return glm::vec3(0);
  const int last = static_cast<int>(path_.corners.size()) - 1;
  while (waypoint_ < last &&
         FlatDistance(position, path_.corners[waypoint_]) < pickNextWaypointDistance)
    ++waypoint_;

  // On a clear last leg the end follows the live target, so moving slots are tracked smoothly.
  if (waypoint_ == last)
    if (SceneObject* aim = target.TryGet()) {
      const glm::vec3 now = aim->position();
      if (FlatDistance(now, path_.corners[last]) > 1e-3f) {
        Navigation* navigation = Navigation::TryGet();
        // Only a clear straight line from the unit permits moving the end; otherwise it waits for
        // the next search. The corner keeps its own height.
        if (navigation && navigation->IsClear(position, now, static_cast<std::uint32_t>(graphMask)))
          path_.corners[last] = {now.x, path_.corners[last].y, now.z};
      }
    }

  const glm::vec3 end = path_.corners[last];
  const float toEnd = FlatDistance(position, end);
  if (toEnd <= endReachedDistance + kArrivalSlack) {
    // The handler runs once per accepted path, so a repath while standing at the goal runs it
    // again. It may clear path_, hence the immediate return.
    if (!reached_) {
      reached_ = true;
      OnTargetReached();
    }
    return glm::vec3(0);
  }
  const glm::vec3 toCorner = Flat(path_.corners[waypoint_] - position);
  const float distance = glm::length(toCorner);
  if (distance < 1e-5f || speed <= 0) return glm::vec3(0);
  const glm::vec3 direction = toCorner / distance;

  float wanted = speed;
  // Linear in the straight distance to the end: at speed 10 and slowdownDistance 20, 5 units away
  // gives 2.5.
  if (slowdownDistance > 0 && toEnd < slowdownDistance) wanted *= toEnd / slowdownDistance;
  const glm::vec3 facing = Flat(object().forward());
  // Facing 60 degrees off halves the speed; 90 or more leaves a fifth.
  if (glm::length(facing) > 1e-5f)
    wanted *= std::max(glm::dot(glm::normalize(facing), direction), kSlowestFacing);
  // Never past the end, nor past the corner it heads for, within one tick.
  const float dt = Time::frameTime();
  // With 0.5 units left and a tick of 0.1 s, speed is capped at 5. A zero tick would divide by
  // zero.
  if (dt > 0) wanted = std::min(wanted, (waypoint_ == last ? toEnd : distance) / dt);
  return direction * wanted;
}

void PathFollower::RotateTowards(glm::vec3 direction) {
  direction = Flat(direction);
  if (glm::length(direction) < 1e-5f) return;
  const float wanted = std::atan2(direction.x, direction.z);
  const glm::vec3 forward = Flat(object().forward());
  // A unit facing straight up or down has no heading, so it takes the wanted one at once.
  const float current = glm::length(forward) > 1e-5f ? std::atan2(forward.x, forward.z) : wanted;
  float turn = wanted - current;
  // Takes the shorter way round: from 170 to -170 degrees, -340 becomes +20.
  turn = std::remainder(turn, 2.0f * glm::pi<float>());
  const float most = glm::radians(rotationSpeed) * Time::frameTime();
  turn = std::clamp(turn, -most, most);
  // Replaces the whole rotation, so pitch and roll are lost.
  object().SetRotation(glm::angleAxis(current + turn, glm::vec3(0, 1, 0)));
}

void PathFollower::Update() {
  if (!canMove) return;
  const glm::vec3 velocity = CalculateVelocity(GetFeetPosition());
  if (!isActiveAndEnabled() || !canMove) return;  // the arrival handler may pause or deactivate
  RotateTowards(velocity);
  // With avoidance present the velocity is only a wish handed over; moving here too would apply it
  // separately.
  if (LocalAvoidance* avoidance = GetComponent<LocalAvoidance>()) {
    avoidance->SetDesiredVelocity(velocity);
    return;
  }
  object().SetPosition(object().position() + velocity * Time::frameTime());
}

void PathFollower::LateUpdate() {
  if (!canSearch || !canSearchAgain_ || !target) return;
  // At a repathRate of 0.5, an answer arriving 0.7 seconds after its request allows a new search
  // immediately.
  if (Time::gameTime() - lastSearch_ >= repathRate) SearchPath();
}

}  // namespace engine
