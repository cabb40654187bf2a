#pragma once

// Foam left on the sea behind a hull: a strip that widens and fades as it ages. It records the
// hull's path at sea level each tick while the hull moves, in game time, also without a window.

#include <deque>

#include <glm/glm.hpp>

#include "engine/render/world_vertex.h"
#include "engine/scene/component.h"

namespace engine {

class Wake : public Component {
 public:
  float width = 8;        ///< Units, at the hull.
  float spreading = 2;    ///< Units a second the strip widens by.
  float lifetime = 8;     ///< Seconds foam lasts.
  float strength = 0.8f;  ///< Opacity at the hull.
  float minSpeed = 1;     ///< Units a second; slower hulls leave no new foam.

  static void Describe(Type<Wake>& type);

  int pointCount() const { return static_cast<int>(points_.size()); }
  void AppendGeometry(std::vector<WorldVertex>& out) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Point {
    glm::vec3 position;
    glm::vec3 side;
    double born;
  };
  std::deque<Point> points_;
  double now_ = 0;
  glm::vec3 last_{0};
};

}  // namespace engine
