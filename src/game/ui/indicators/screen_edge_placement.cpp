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

namespace {
// Degrees off the nose from which a point counts as behind: its marker stands level.
constexpr float kLevelBehind = 135;
}  // namespace

float ScreenEdgePlacement::TurnAngle(const engine::Camera& camera, glm::vec3 point,
                                     int* behindSide) {
  constexpr float kDown = -glm::half_pi<float>();
  glm::vec3 toPoint =
      glm::inverse(camera.object().rotation()) * (point - camera.object().position());
  if (glm::length(toPoint) < 1e-6f) return kDown;
  glm::vec3 view = glm::normalize(toPoint);
  // Square pixels: in front of the camera, the way across the view is the screen's way too.
  glm::vec2 across(view.x, view.y);
  // The way to turn: to the point's side. Straight above or below there is none, and the way
  // across stands; straight behind, either side is as near: take the right.
  glm::vec2 side = glm::vec2(view.x < -1e-6f ? -1.0f : 1.0f, 0);
  if (glm::length(glm::vec2(view.x, view.z)) < 1e-3f) side = glm::vec2(0, view.y < 0 ? -1 : 1);
  if (behindSide) {
    // For a point behind, the side taken last holds until the point is well over on the other
    // side of straight behind. Behind and how far round are measured level, whatever the
    // camera's pitch: a camera riding high and looking down has a point low behind it in front
    // of its view's plane, and one looking up a point high behind it, and either would flip
    // sides the moment it crossed the middle.
    const glm::vec3 world = point - camera.object().position();
    const glm::vec3 right = camera.object().rotation() * glm::vec3(1, 0, 0);
    const glm::vec3 forward = camera.object().forward();
    glm::vec2 levelRight(right.x, right.z);
    glm::vec2 levelAhead(forward.x, forward.z);
    bool behind = view.z < 0;
    float level = glm::length(glm::vec2(view.x, view.z));
    float fromBehind = glm::degrees(std::atan2(std::abs(view.x), -view.z));
    if (glm::length(levelRight) > 1e-3f && glm::length(levelAhead) > 1e-3f) {
      const glm::vec2 way(world.x, world.z);
      const float across = glm::dot(way, glm::normalize(levelRight));
      const float ahead = glm::dot(way, glm::normalize(levelAhead));
      behind = ahead < 0;
      level = glm::length(way) / std::max(glm::length(world), 1e-6f);
      fromBehind = glm::degrees(std::atan2(std::abs(across), -ahead));
    }
    const int now = side.x < 0 ? -1 : 1;
    const bool holds = *behindSide != 0 && behind && now != *behindSide &&
                       (level < 1e-3f || fromBehind < kSideSwitchDegrees);
    if (holds) side = glm::vec2(static_cast<float>(*behindSide), 0);
    *behindSide = side.x < 0 ? -1 : side.x > 0 ? 1 : *behindSide;
  }
  across = glm::length(across) < 1e-6f ? side : glm::normalize(across);
  // How far round from the edge of the view, to well behind.
  float offNose = glm::degrees(std::acos(std::clamp(view.z, -1.0f, 1.0f)));
  // Only a point behind the view's plane is brought round to the side: one in front, high above
  // or low below the view, is pointed at the way it lies.
  float edge = std::clamp(std::max(camera.fieldOfView * 0.5f, 90.0f), 1.0f, kLevelBehind - 1);
  float behind = std::clamp((offNose - edge) / (kLevelBehind - edge), 0.0f, 1.0f);
  // A point behind is pointed at from the side it is turned to, level, never from the bottom of
  // the screen, where an arrow reads as "below".
  glm::vec2 way = across * (1 - behind) + side * behind;
  if (glm::length(way) < 1e-6f) return std::atan2(side.y, side.x);
  return std::atan2(way.y, way.x);
}

}  // namespace game
