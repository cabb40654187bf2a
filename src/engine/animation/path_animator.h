#pragma once

// A `PathAnimator` moves an object along a camera path in game time: once or in a loop, facing
// the path's rotation, its direction of travel or a target. It advances once a tick, in late
// update when it carries a camera (so the shot follows everything that moved) and in update
// otherwise; a subclass may run the steps itself from the physics step instead.
//
// Play resumes (from the start once the end was reached) and poses the object before it
// returns. Pause keeps the percentage; Stop sets it back to 0 and leaves the object where it
// is; neither raises OnFinished. At the end of a single run the object takes the last pose, the
// percentage stays 1, playing clears, and OnFinished is raised once; its handlers may pause,
// stop or unsubscribe. A path with a next path then plays that one, once.

#include "engine/animation/camera_path.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {

enum class PathPlayMode { Once, Loop };
ENUM_NAMES(PathPlayMode, Once, Loop);

enum class PathOrientation {
  PathRotation,  ///< The rotation authored on the points.
  Direction,     ///< Along the direction of travel.
  Target,        ///< Looking at `orientationTarget` (the path's rotation without one).
  None,          ///< Rotation is left alone.
};
ENUM_NAMES(PathOrientation, PathRotation, Direction, Target, None);

class PathAnimator : public Component {
 public:
  Ref<CameraPath> path;              ///< Empty: the path on this object.
  Ref<SceneObject> animationObject;  ///< What moves; empty moves nothing.
  Ref<SceneObject> orientationTarget;
  PathOrientation orientation = PathOrientation::PathRotation;
  PathPlayMode mode = PathPlayMode::Once;
  bool playOnStart = false;
  bool isCamera = false;  ///< Carries a camera: advances in late update.

  Event<> OnFinished;
  Event<int> OnPointReached;  ///< The index of each control point passed.

  bool playing() const { return playing_; }
  float percentage() const { return percentage_; }
  /// Moves to a percentage (clamped to 0..1) and poses the object there.
  void Seek(float percentage);
  void Play();
  void Pause();
  void Stop();
  /// The path in use: `path`, or the one on this object.
  CameraPath* currentPath() const;

  /// One whole advance: time, pose, points reached; or, stopped at the end of a path that has a
  /// next one, the start of that one.
  void Advance(float seconds);

  static void Describe(Type<PathAnimator>& type);

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  /// The steps of an advance, for subclasses that run them from elsewhere.
  void AdvanceTime(float seconds);
  void ApplyPose();
  void CheckPointsReached();
  void PlayNextPath();

 private:
  bool playing_ = false;
  float percentage_ = 0;
  float lastChecked_ = 0;  // where the last points check ended
  bool finishPending_ = false;
};

}  // namespace engine
