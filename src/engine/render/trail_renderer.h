#pragma once

// A ribbon left behind a moving object (a missile's smoke, a wing tip): each tick the object's
// position is added, and points older than `time` fall away. Setting the time to -1 (any negative
// value) clears the trail at once and keeps it empty until a positive time is set.

#include <deque>

#include <glm/glm.hpp>

#include "engine/math/color.h"
#include "engine/render/world_vertex.h"
#include "engine/scene/component.h"

namespace engine {

class TrailRenderer : public Component {
 public:
  float time = 1;        ///< Seconds a point stays; negative clears.
  float startWidth = 1;  ///< Units, at the object.
  float endWidth = 0;    ///< Units, at the oldest point.
  Color startColor{1, 1, 1, 0.8f};
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.5f;  ///< Units the object moves before a new point is added.

  static void Describe(Type<TrailRenderer>& type);

  void SetTime(float seconds);
  void Clear() { points_.clear(); }
  int pointCount() const { return static_cast<int>(points_.size()); }

  void AppendGeometry(std::vector<WorldVertex>& out, glm::vec3 eye) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Point {
    glm::vec3 position;
    double born;
  };
  std::deque<Point> points_;
  double now_ = 0;
};

}  // namespace engine
