#pragma once

// A `CameraPath` is a smooth curve through authored control points, in its object's frame, that
// cameras and objects travel along: take-off shots, cut-scenes, life-boat launches, race lines.
// Each point also gives a rotation and a speed. Everything is asked by percentage of the arc
// length, 0 at the first point and 1 at the end (on a closed path, back at the first point), so
// that equal steps of percentage are equal distances. It works without an animator and from
// enable handlers during a load.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

struct CameraPathPoint {
  glm::vec3 position{0};           ///< In the path object's frame, units.
  glm::quat rotation{1, 0, 0, 0};  ///< In the path object's frame (authored as Euler degrees).
  float speed = 10;                ///< Units a second while passing this point.

  bool operator==(const CameraPathPoint&) const = default;
  static void Describe(Type<CameraPathPoint>& type);
};

class CameraPath : public Component {
 public:
  std::vector<CameraPathPoint> points;
  bool closed = false;       ///< The curve returns from the last point to the first.
  float duration = 0;        ///< Seconds end to end; above 0 it replaces the points' speeds.
  Ref<CameraPath> nextPath;  ///< What an animator plays after this one, if anything.

  /// World position at `percentage` (clamped to 0..1) of the arc length.
  glm::vec3 GetPathPosition(float percentage) const;
  /// Unit world direction of travel there; forward of the object when the path has no length.
  glm::vec3 GetPathDirection(float percentage) const;
  /// World rotation there, blended between the points' rotations.
  glm::quat GetPathRotation(float percentage) const;
  /// Units a second there: the points' speeds blended, or length / duration.
  float GetPathSpeed(float percentage) const;
  /// World length of the whole curve, units.
  float length() const;
  /// The percentage at which the curve passes control point `index`.
  float PointPercentage(int index) const;

  static void Describe(Type<CameraPath>& type);

 private:
  struct Place {
    int span = 0;   // from point `span` to the next
    float t = 0;    // 0..1 along that span's curve parameter
    float arc = 0;  // 0..1 of that span's length, for blending the points' values
  };
  // Arc-length table of the curve in the object's frame, rebuilt when the points change.
  struct Table {
    std::vector<CameraPathPoint> points;
    bool closed = false;
    std::vector<float> distance;  // at each sample, from the start
    float length = 0;
  };

  void Refresh() const;
  int spanCount() const;
  Place Locate(float percentage) const;
  glm::vec3 LocalPosition(Place place) const;
  glm::vec3 LocalTangent(Place place) const;
  float WorldScale() const;

  mutable Table table_;
};

}  // namespace engine
