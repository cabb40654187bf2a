#include "game/ui/indicators/screen_edge_placement.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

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
      float angle = TurnAngle(camera, seen);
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

float ScreenEdgePlacement::TurnAngle(const engine::Camera& camera, glm::vec3 point) {
  constexpr float kDown = -glm::half_pi<float>();
  glm::vec3 toPoint =
      glm::inverse(camera.object().rotation()) * (point - camera.object().position());
  if (glm::length(toPoint) < 1e-6f) return kDown;
  glm::vec3 view = glm::normalize(toPoint);
  // Square pixels: in front of the camera, the way across the view is the screen's way too.
  glm::vec2 across(view.x, view.y);
  across = glm::length(across) < 1e-6f ? glm::vec2(0, -1) : glm::normalize(across);
  // How far round from the top or bottom edge of the view, to straight behind.
  float offNose = glm::degrees(std::acos(std::clamp(view.z, -1.0f, 1.0f)));
  float edge = std::clamp(camera.fieldOfView * 0.5f, 1.0f, 179.0f);
  float behind = std::clamp((offNose - edge) / (180 - edge), 0.0f, 1.0f);
  glm::vec2 way = across * (1 - behind) + glm::vec2(0, -1) * behind;
  // Straight up and half-way behind, either side is as near: take down.
  if (glm::length(way) < 1e-6f) return kDown;
  return std::atan2(way.y, way.x);
}

}  // namespace game
