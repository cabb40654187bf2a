/*
 * Carries a percentage along the current path and poses the target from it. Each tick, Update or
 * LateUpdate, never both, calls Advance, which moves the percentage, applies the pose, reports the
 * points passed and only then raises the finish event. The finish is held in a flag between those
 * steps, so handlers see the object already in its last pose.
 */
#include "engine/animation/path_animator.h"

#include <cmath>

#include "engine/math/rotation.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

void PathAnimator::Describe(Type<PathAnimator>& type) {
  type.Field("path", &PathAnimator::path, "empty: the path on this object")
      .Field("animationObject", &PathAnimator::animationObject, "what moves")
      .Field("orientationTarget", &PathAnimator::orientationTarget)
      .Field("orientation", &PathAnimator::orientation)
      .Field("mode", &PathAnimator::mode)
      .Field("playOnStart", &PathAnimator::playOnStart)
      .Field("isCamera", &PathAnimator::isCamera, "advances in late update")
      .Operation("Play", &PathAnimator::Play)
      .Operation("Pause", &PathAnimator::Pause)
      .Operation("Stop", &PathAnimator::Stop);
}
REGISTER_COMPONENT(PathAnimator, Component);

CameraPath* PathAnimator::currentPath() const {
  if (CameraPath* own = path.TryGet()) return own;
  // Falls back to this object's own path only when the reference is empty; one that is set but
  // does not resolve gives null.
  return path.empty() ? GetComponent<CameraPath>() : nullptr;
}

void PathAnimator::Start() {
  if (playOnStart) Play();
}

void PathAnimator::Update() {
  if (!isCamera) Advance(Time::frameTime());
}

void PathAnimator::LateUpdate() {
  if (isCamera) Advance(Time::frameTime());
}

void PathAnimator::Play() {
  if (percentage_ >= 1) {
    percentage_ = 0;
    // Below 0, so that point 0, at percentage 0, counts as passed at the next check.
    lastChecked_ = -1;
  }
  playing_ = true;
  ApplyPose();
}

void PathAnimator::Pause() { playing_ = false; }

void PathAnimator::Stop() {
  playing_ = false;
  percentage_ = 0;
  lastChecked_ = -1;
  finishPending_ = false;
}

void PathAnimator::Seek(float percentage) {
  percentage_ = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 1.0f);
  // Points jumped over by a seek are not reported.
  lastChecked_ = percentage_;
  ApplyPose();
}

void PathAnimator::Advance(float seconds) {
  if (!playing_) {
    CameraPath* current = currentPath();
    // Runs on the tick after the finish, so a handler that calls Stop, which sets the percentage
    // to 0, keeps the next path from starting. Seeking a paused animator to 1 starts it too.
    if (current && current->nextPath && percentage_ >= 1) PlayNextPath();
    return;
  }
  AdvanceTime(seconds);
  ApplyPose();
  CheckPointsReached();
  // A Stop from a point handler has cleared the flag by now, and then no finish is raised.
  if (finishPending_) {
    finishPending_ = false;
    OnFinished.Raise();
  }
}

void PathAnimator::AdvanceTime(float seconds) {
  CameraPath* current = currentPath();
  // Written this way round to refuse NaN as well as negative time.
  if (!playing_ || !current || !(seconds >= 0)) return;
  const float length = current->length();
  // Speed 10 for 0.1 seconds on a length of 50 adds 0.02. A path without length goes straight to
  // its end, and finishes even in Loop mode.
  float next =
      length > 0 ? percentage_ + current->GetPathSpeed(percentage_) * seconds / length : 1.0f;
  if (next >= 1) {
    if (mode == PathPlayMode::Loop && length > 0) {
      // Keeps the overshoot, so 1.03 continues at 0.03 and the lap loses no distance.
      next -= std::floor(next);
    } else {
      next = 1;
      playing_ = false;
      finishPending_ = true;
    }
  }
  percentage_ = next;
}

void PathAnimator::ApplyPose() {
  CameraPath* current = currentPath();
  SceneObject* target = animationObject.TryGet();
  if (!current || !target) return;
  const glm::vec3 position = current->GetPathPosition(percentage_);
  switch (orientation) {
    case PathOrientation::PathRotation:
      target->SetPositionAndRotation(position, current->GetPathRotation(percentage_));
      break;
    case PathOrientation::Direction:
      target->SetPositionAndRotation(position,
                                     LookRotation(current->GetPathDirection(percentage_)));
      break;
    case PathOrientation::Target:
      if (SceneObject* look = orientationTarget.TryGet())
        target->SetPositionAndRotation(position, LookRotation(look->position() - position));
      else
        target->SetPositionAndRotation(position, current->GetPathRotation(percentage_));
      break;
    case PathOrientation::None:
      target->SetPosition(position);
      break;
  }
}

void PathAnimator::CheckPointsReached() {
  CameraPath* current = currentPath();
  if (!current) return;
  const int count = static_cast<int>(current->points.size());
  const float from = lastChecked_;
  const float to = percentage_;
  // Stored before the events, so that a handler's Seek or Stop is not overwritten.
  lastChecked_ = to;
  auto passed = [&](float at) {
    if (to >= from) return at > from && at <= to;
    // Going from 0.9 to 0.1 passes points at 0.95 and 0.05 but not 0.5.
    return at > from || at <= to;  // wrapped round a loop
  };
  for (int i = 0; i < count; ++i)
    if (passed(current->PointPercentage(i))) OnPointReached.Raise(i);
}

void PathAnimator::PlayNextPath() {
  CameraPath* current = currentPath();
  if (!current || !current->nextPath) return;
  // Replaces the reference for good: a later Play stays on the new path.
  path = current->nextPath;
  percentage_ = 0;
  lastChecked_ = -1;
  Play();
}

}  // namespace engine
