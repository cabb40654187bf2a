/*
 * Turns a camera's pose and lens fields into view and projection matrices, and converts points
 * between world, viewport and screen. The screen conversions are chained from the viewport ones,
 * and all pixel sizes and the aspect come from pixelRect, so a change there reaches the matrices
 * and the conversions alike. Enabled cameras are listed in RenderRegistry, which main and all
 * read. Cameras without a target share one screen size, which has to be set before their pixel
 * results fit the real screen.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_registry.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codecs.h"

namespace engine {
namespace {

glm::ivec2 gScreen{1280, 720};
constexpr float kMaxFar = 1.0e6f;
// Keeps a point exactly in the camera plane from dividing by zero; its sign is kept so that the
// point still maps to the side it is on.
constexpr float kMinDepth = 1.0e-6f;

float SafeDepth(float w) {
  if (std::abs(w) >= kMinDepth) return w;
  return w < 0 ? -kMinDepth : kMinDepth;
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic)
      .Field("fieldOfView", &Camera::fieldOfView, "degrees, vertical")
      .Field("orthographicSize", &Camera::orthographicSize, "units, half the height")
      .Field("nearClip", &Camera::nearClip, "units")
      .Field("farClip", &Camera::farClip, "units, up to 1000000")
      .Field("depth", &Camera::depth, "lower draws first")
      .Field("cullingMask", &Camera::cullingMask, "bit per layer")
      .Field("clear", &Camera::clear)
      .Field("background", &Camera::background, "for clear: Color")
      .Field("viewport", &Camera::viewport, "0..1 from the bottom left")
      .Field("layerCullDistances", &Camera::layerCullDistances, "units per layer, 0 = far");
}
REGISTER_COMPONENT(Camera, Component);

void Camera::OnEnable() {
  history_.Reset();
  RenderRegistry::Add(this);
}

void Camera::OnDisable() { RenderRegistry::Remove(this); }

Camera* Camera::main() {
  // Searched afresh on each call, so a camera that is disabled or retagged is not returned from a
  // stale pointer.
  for (Camera* camera : RenderRegistry::List<Camera>())
    if (camera->object().CompareTag("MainCamera")) return camera;
  return nullptr;
}

std::span<Camera* const> Camera::all() { return RenderRegistry::List<Camera>(); }

// At least one pixel each way, so a window reported as 0 x 0 still gives a usable aspect.
void Camera::SetScreenSize(glm::ivec2 pixels) { gScreen = glm::max(pixels, glm::ivec2(1)); }
glm::ivec2 Camera::screenSize() { return gScreen; }

float Camera::CullDistance(int layer) const {
  // The list may be shorter than kLayers, even empty; a layer without an entry answers 0, which
  // means the far plane.
  if (layer < 0 || layer >= static_cast<int>(layerCullDistances.size())) return 0;
  return layerCullDistances[layer];
}

void Camera::SetCullDistance(int layer, float distance) {
  if (layer < 0 || layer >= kLayers) return;
  // The first set grows the list to all 32 layers; the new entries are 0, so the other layers keep
  // their behaviour.
  if (layerCullDistances.size() < kLayers) layerCullDistances.resize(kLayers, 0.0f);
  layerCullDistances[layer] = std::max(distance, 0.0f);
}

Rect Camera::pixelRect() const {
  const glm::vec2 size = target ? glm::vec2(target->width(), target->height()) : glm::vec2(gScreen);
  // The edges are clamped, not the width, so a part off the screen is cut away rather than pushed
  // in: edges at -0.5 and 0.5 on a 1280 wide screen give x 0 and width 640. A viewport wholly
  // outside ends with width or height 0.
  const float x0 = std::clamp(viewport.xMin(), 0.0f, 1.0f);
  const float y0 = std::clamp(viewport.yMin(), 0.0f, 1.0f);
  const float x1 = std::clamp(viewport.xMax(), 0.0f, 1.0f);
  const float y1 = std::clamp(viewport.yMax(), 0.0f, 1.0f);
  return Rect{x0 * size.x, y0 * size.y, (x1 - x0) * size.x, (y1 - y0) * size.y};
}

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  // An empty viewport answers 1, which keeps a zero or a division by zero out of the projection.
  if (pixels.width <= 0 || pixels.height <= 0) return 1;
  return pixels.width / pixels.height;
}

glm::mat4 Camera::ViewFrom(const glm::mat4& world) const {
  // Without scale: a scaled rig must not stretch the view.
  glm::mat4 rigid(1);
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 axis(world[i]);
    const float length = glm::length(axis);
    // An axis scaled to zero has no direction left, so the matching world axis stands in instead
    // of a division by zero.
    rigid[i] = glm::vec4(length > 0 ? axis / length : glm::vec3(i == 0, i == 1, i == 2), 0);
  }
  rigid[3] = world[3];
  // Our cameras look along +z; GL's view space looks along -z.
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(rigid);
}

glm::mat4 Camera::viewMatrix() const { return ViewFrom(object().localToWorld()); }

glm::mat4 Camera::projectionMatrix() const {
  const float near = std::max(nearClip, 1.0e-4f);
  // Far stays just beyond near, since equal planes would divide by zero in the projection:
  // nearClip 0.3 with farClip 0 gives 0.3003.
  const float far = std::clamp(farClip, near * 1.001f, kMaxFar);
  if (orthographic) {
    // Half the height; the width follows from the aspect, so size 5 at 16:9 shows 10 units by
    // about 17.8.
    const float h = orthographicSize;
    const float w = h * aspect();
    return glm::ortho(-w, w, -h, h, near, far);
  }
  const float fov = glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f));
  return glm::perspective(fov, aspect(), near, far);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const glm::vec4 view = viewMatrix() * glm::vec4(world, 1);
  const glm::vec4 clip = projectionMatrix() * view;
  // In perspective clip.w is the distance in front of the camera, negative behind it, which is
  // what mirrors x and y there. An orthographic projection has no such divide.
  const float w = orthographic ? 1.0f : SafeDepth(clip.w);
  const glm::vec2 ndc = glm::vec2(clip) / w;
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -view.z};
}

// Undoes WorldToViewportPoint, with viewport.z as the distance to go forward. In perspective a
// distance of 0 gives the camera's own position whatever x and y are, so picking a direction needs
// a z above 0.
glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
  glm::vec3 view;
  if (orthographic) {
    view = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, -viewport.z};
  } else {
    // The same limits on the angle as in projectionMatrix; if the two differed, a point would not
    // come back from a round trip. At 60 degrees, 16:9 and distance 10, the right edge lies about
    // 10.3 units from the centre.
    const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
    view = {ndc.x * tanHalf * aspect() * viewport.z, ndc.y * tanHalf * viewport.z, -viewport.z};
  }
  return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(view, 1));
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
  const Rect pixels = pixelRect();
  // Offset by the viewport's corner: for the right half of a 1280 wide screen, x 0.5 becomes 640 +
  // 320 = 960. z stays a distance in units.
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
  const Rect pixels = pixelRect();
  // An empty viewport divides by 1 instead of 0, so the result stays finite.
  const float w = pixels.width > 0 ? pixels.width : 1;
  const float h = pixels.height > 0 ? pixels.height : 1;
  return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
