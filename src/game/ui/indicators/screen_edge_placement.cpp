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
  // Behind the camera the view is mirrored through the middle: 0.5 minus, kept as it always was.
  if (measurable && engine::Angle(forward, toPoint) > 90)
    viewport = glm::vec3(0.5f - viewport.x, 0.5f - viewport.y, 0);
  Result result;
  glm::vec3 s(viewport.x * gui.x, viewport.y * gui.y, z);
  result.onScreen = s.x >= 0 && s.x <= gui.x && s.y >= 0 && s.y <= gui.y;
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
