/*
 * Turns a share of a curve's length into a place on a Catmull-Rom spline, and that into a world
 * position, direction, rotation or speed. Locate is the hub: it has Refresh bring a cached table
 * of sampled distances up to date, then searches it for the span and the curve parameter. The
 * Local methods evaluate the spline in the object's frame, and the public ones apply the object's
 * transform last, so moving the object never rebuilds the table.
 */
#include "engine/animation/camera_path.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Samples per span for the arc-length table; enough that speed along a tight curve is even to a
// fraction of a percent.
constexpr int kSamples = 32;

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend, so neighbouring spans meet
// at their shared point.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Derivative of CatmullRom by t. Its size varies along the span, so callers that need a direction
// must normalise it.
glm::vec3 CatmullRomTangent(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                 3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

// Control point `i` of the curve's splines, for any i: a closed path wraps round, and an open one
// is carried on straight beyond its ends. Needs two points or more.
glm::vec3 ControlPoint(const std::vector<CameraPathPoint>& points, bool closed, int i) {
  const int n = static_cast<int>(points.size());
  // The second modulo brings negative indexes into range: with 4 points, -1 gives (-1 + 4) % 4 =
  // 3, the last point.
  if (closed) return points[((i % n) + n) % n].position;
  if (i < 0) return 2.0f * points[0].position - points[1].position;
  if (i >= n) return 2.0f * points[n - 1].position - points[n - 2].position;
  return points[i].position;
}

}  // namespace

void CameraPathPoint::Describe(Type<CameraPathPoint>& type) {
  type.Field("position", &CameraPathPoint::position, "units, in the path object's frame")
      .Field("rotation", &CameraPathPoint::rotation, "Euler degrees, in the path object's frame")
      .Field("speed", &CameraPathPoint::speed, "units a second");
}
REGISTER_RECORD(CameraPathPoint);

void CameraPath::Describe(Type<CameraPath>& type) {
  type.Field("points", &CameraPath::points)
      .Field("closed", &CameraPath::closed, "returns from the last point to the first")
      .Field("duration", &CameraPath::duration, "seconds end to end; 0 uses the points' speeds")
      .Field("nextPath", &CameraPath::nextPath, "played after this one");
}
REGISTER_COMPONENT(CameraPath, Component);

int CameraPath::spanCount() const {
  const int n = static_cast<int>(points.size());
  if (n < 2) return 0;
  // Four points make 3 spans when open and 4 when closed, the extra one leading from the last
  // point back to the first.
  return closed ? n : n - 1;
}

void CameraPath::Refresh() const {
  // Compares whole points, so a changed rotation or speed also rebuilds the table. The first entry
  // is written even for an empty path, which keeps such a path from being rebuilt at each call.
  if (table_.points == points && table_.closed == closed && !table_.distance.empty()) return;
  table_.points = points;
  table_.closed = closed;
  table_.distance.assign(1, 0.0f);
  const int spans = spanCount();
  glm::vec3 previous = LocalPosition({0, 0, 0});
  float total = 0;
  for (int span = 0; span < spans; ++span)
    for (int i = 1; i <= kSamples; ++i) {
      // The step at i = kSamples is the end of this span and the start of the next, so span s
      // begins at entry s * kSamples. Locate and PointPercentage rely on that layout.
      const glm::vec3 here = LocalPosition({span, static_cast<float>(i) / kSamples, 0});
      total += glm::length(here - previous);
      table_.distance.push_back(total);
      previous = here;
    }
  table_.length = total;
}

glm::vec3 CameraPath::LocalPosition(Place place) const {
  const int n = static_cast<int>(points.size());
  if (n == 0) return glm::vec3(0);
  // ControlPoint needs two points, so shorter paths must be answered before it is called.
  if (n == 1) return points[0].position;
  auto at = [&](int i) { return ControlPoint(points, closed, i); };
  const int s = place.span;
  return CatmullRom(at(s - 1), at(s), at(s + 1), at(s + 2), place.t);
}

glm::vec3 CameraPath::LocalTangent(Place place) const {
  const int n = static_cast<int>(points.size());
  if (n < 2) return glm::vec3(0);
  auto at = [&](int i) { return ControlPoint(points, closed, i); };
  const int s = place.span;
  return CatmullRomTangent(at(s - 1), at(s), at(s + 1), at(s + 2), place.t);
}

CameraPath::Place CameraPath::Locate(float percentage) const {
  Refresh();
  const int spans = spanCount();
  if (spans == 0 || table_.length <= 0) return {0, 0, 0};
  const float p = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 1.0f);
  const float wanted = p * table_.length;
  const auto& d = table_.distance;
  auto upper = std::upper_bound(d.begin(), d.end(), wanted);
  // The last sample at or before the wanted distance. At the very end that is the final sample,
  // and the clamp steps back one so that k + 1 still exists: with 2 spans, k goes from 64 to 63,
  // the fraction becomes 1 and the result is span 1 with t = 1.
  int k = static_cast<int>(upper - d.begin()) - 1;
  k = std::clamp(k, 0, static_cast<int>(d.size()) - 2);
  const float gap = d[k + 1] - d[k];
  const float fraction = gap > 0 ? std::clamp((wanted - d[k]) / gap, 0.0f, 1.0f) : 0.0f;
  const float u = (static_cast<float>(k) + fraction) / kSamples;
  const int span = std::min(static_cast<int>(u), spans - 1);
  const float spanStart = d[span * kSamples];
  const float spanLength = d[(span + 1) * kSamples] - spanStart;
  // Equal steps of t are not equal distances, so the share of the span's length is kept apart from
  // t for blending rotations and speeds evenly.
  const float arc = spanLength > 0 ? std::clamp((wanted - spanStart) / spanLength, 0.0f, 1.0f) : 0;
  return {span, std::clamp(u - static_cast<float>(span), 0.0f, 1.0f), arc};
}

// Takes the x scale for all axes, so world lengths count on a uniform scale; the absolute value
// keeps them positive under mirroring.
float CameraPath::WorldScale() const { return std::abs(object().lossyScale().x); }

glm::vec3 CameraPath::GetPathPosition(float percentage) const {
  return object().TransformPoint(LocalPosition(Locate(percentage)));
}

glm::vec3 CameraPath::GetPathDirection(float percentage) const {
  const glm::vec3 tangent = object().TransformDirection(LocalTangent(Locate(percentage)));
  const float size = glm::length(tangent);
  // The tangent can also vanish where control points coincide, and dividing by its size would then
  // give NaN.
  return size > 1e-5f ? tangent / size : object().forward();
}

glm::quat CameraPath::GetPathRotation(float percentage) const {
  const int n = static_cast<int>(points.size());
  if (n == 0) return object().rotation();
  if (n == 1) return object().rotation() * points[0].rotation;
  const Place place = Locate(percentage);
  const glm::quat from = points[place.span].rotation;
  // The modulo matters only on a closed path, whose last span blends back to point 0.
  const glm::quat to = points[(place.span + 1) % n].rotation;
  return glm::normalize(object().rotation() * Slerp(from, to, place.arc));
}

float CameraPath::GetPathSpeed(float percentage) const {
  if (duration > 0) return length() / duration;
  const int n = static_cast<int>(points.size());
  if (n == 0) return 0;
  if (n == 1) return points[0].speed;
  const Place place = Locate(percentage);
  const float from = points[place.span].speed;
  const float to = points[(place.span + 1) % n].speed;
  // Speeds 10 and 20 a quarter of the way along the span give 12.5.
  return from + (to - from) * place.arc;
}

float CameraPath::length() const {
  Refresh();
  return table_.length * WorldScale();
}

float CameraPath::PointPercentage(int index) const {
  Refresh();
  const int spans = spanCount();
  if (spans == 0 || table_.length <= 0) return 0;
  // An index equal to the span count gives 1: the last point of an open path, or the return to
  // point 0 on a closed one.
  const int sample = std::clamp(index, 0, spans) * kSamples;
  return table_.distance[sample] / table_.length;
}

}  // namespace engine
