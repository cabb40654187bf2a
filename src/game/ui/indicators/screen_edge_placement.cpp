#include "game/ui/indicators/screen_edge_placement.h"

#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace game {

ScreenEdgePlacement::Result ScreenEdgePlacement::Place(const engine::Camera& camera,
                                                       glm::vec3 point, glm::vec3 seen,
                                                       glm::vec2 gui, int border, Mode mode,
                                                       float z) {
  glm::vec3 viewport = camera.WorldToViewportPoint(seen);
  glm::vec3 toPoint = point - camera.object().position();
  glm::vec3 forward = camera.object().forward();
  bool measurable = glm::length(forward) * glm::length(toPoint) >= 1e-15f;
  Result result;
  glm::vec3 s(viewport.x * gui.x, viewport.y * gui.y, z);
  result.onScreen = s.x >= 0 && s.x <= gui.x && s.y >= 0 && s.y <= gui.y;
  if (measurable && engine::Angle(forward, toPoint) > 90) {
    // Behind the camera the projection comes out mirrored through the middle of the view: the
    // way to the point is 0.5 minus the viewport point, taken from the middle, and far enough
    // out that the point is never on screen; straight behind, it is under the view.
    glm::vec2 way(0.5f - viewport.x, 0.5f - viewport.y);
    if (glm::length(way) < 1e-4f) way = glm::vec2(0, -1);
    way = glm::normalize(way) * (gui.x + gui.y);
    s = glm::vec3(gui.x * 0.5f + way.x, gui.y * 0.5f + way.y, z);
    result.onScreen = false;
  }
  if (!result.onScreen) {
    const float edge = static_cast<float>(border);
    if (mode == Mode::Circle) {
      float halfWidth = std::floor(gui.x / 2);
      float halfHeight = std::floor(gui.y / 2);
      float angle = std::atan2(s.y - halfHeight, s.x - halfWidth);
      float radius = halfHeight - edge;
      s.x = halfWidth + std::cos(angle) * radius;
      s.y = halfHeight + std::sin(angle) * radius;
      result.angleDegrees = glm::degrees(angle);
    } else {
      s.x = std::clamp(s.x, edge, gui.x - edge);
      s.y = std::clamp(s.y, edge, gui.y - edge);
    }
  }
  result.position = s;
  return result;
}

}  // namespace game
