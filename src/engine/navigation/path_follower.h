#pragma once

// A `PathFollower` steers its object along paths found on a navigation graph towards a target:
// it searches at once when enabled and then every `repathRate` seconds (also after arriving, so
// that a chaser keeps on a moving aim), turns by yaw only, keeps its height, and moves by game
// time, handing its velocity to a `LocalAvoidance` on the same object when there is one.
//
// Game units derive from it: searching, path completion, arrival and the per-tick update are
// overridable, and its enable and disable steps may be run directly to change target. Searching
// happens in late update, so a subclass that replaces Update keeps it.

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/navigation/navigation_path.h"
#include "engine/scene/component.h"

namespace engine {

class PathFollower : public Component {
 public:
  Ref<SceneObject> target;
  bool canSearch = true;         ///< May ask for paths.
  bool canMove = true;           ///< May move (and so arrive).
  float speed = 10;              ///< Units a second; 0 is allowed.
  float endReachedDistance = 5;  ///< Horizontal units from the path's end that count as there.
  float slowdownDistance = 10;   ///< Units from the end where it starts to slow down.
  float pickNextWaypointDistance = 10;  ///< Units from a corner where it turns to the next.
  float rotationSpeed = 120;            ///< Degrees a second of yaw.
  float repathRate = 0.25f;             ///< Game seconds between searches.
  bool closestOnPathCheck = true;       ///< A new path starts from the corner the unit has passed.
  int graphMask = 1;                    ///< Bit n searches graph n.

  bool targetReached() const { return reached_; }
  bool hasPath() const { return hasPath_; }
  const NavigationPath& path() const { return path_; }
  int waypoint() const { return waypoint_; }

  /// The velocity wanted at `position`: horizontal, at most `speed`, zero without a path or
  /// within the end distance, never carrying past the end in one tick. Raises arrival (once a
  /// path) when the end is reached.
  glm::vec3 CalculateVelocity(glm::vec3 position);
  /// Turns about the vertical towards a horizontal direction at `rotationSpeed`.
  void RotateTowards(glm::vec3 direction);
  virtual glm::vec3 GetFeetPosition() const;

  /// Clears the reached flag and allows searching, then searches at once when it may.
  void EnableStep();
  /// Cancels the request, drops the path, clears the reached flag and allows searching again.
  void DisableStep();

  static void Describe(Type<PathFollower>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  /// Asks for a path from the feet to the target.
  virtual void SearchPath();
  virtual void OnPathComplete(const NavigationPath& path);
  virtual void OnTargetReached() {}
  /// Asks for a path to `goal` on `graphMask`, answered in a later tick by OnPathComplete.
  void RequestPathTo(glm::vec3 goal);

 private:
  NavigationPath path_;
  bool hasPath_ = false;
  bool reached_ = false;
  bool canSearchAgain_ = true;
  int waypoint_ = 0;
  double lastSearch_ = -1e9;
  glm::vec3 lastTarget_{0};
};

}  // namespace engine
