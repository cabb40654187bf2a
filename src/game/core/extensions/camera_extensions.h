#pragma once

// Boxes in a camera's viewport space: x and y in 0..1 across the view, z the distance in front
// of the camera. The HUD's indicators place themselves from these every frame, so the work uses
// buffers made once and allocates nothing. Not re-entrant: main thread only.

#include <span>

#include "engine/math/bounds.h"

namespace engine {
class Camera;
class ModelRenderer;
class SceneObject;
}  // namespace engine

namespace game {

class CameraExtensions {
 public:
  /// Most boxes one call may span.
  static constexpr std::size_t kMostBoxes = 256;

  CameraExtensions() = delete;

  /// The viewport box spanning all `boxes` (at most 256), written into `box`.
  static void CalculateViewSpaceBounds(const engine::Camera& camera,
                                       std::span<const engine::Bounds> boxes, bool clamp01,
                                       engine::Bounds& box);
  /// The same for the world boxes of model renderers (at most 256).
  static void CalculateViewSpaceBounds(const engine::Camera& camera,
                                       std::span<const engine::ModelRenderer* const> renderers,
                                       bool clamp01, engine::Bounds& box);
  static engine::Bounds CreateViewSpaceBounds(const engine::Camera& camera,
                                              const engine::Bounds& box, bool clamp01);
  static engine::Bounds CreateViewSpaceBounds(
      const engine::Camera& camera, std::span<const engine::ModelRenderer* const> renderers,
      bool clamp01);
  static engine::Bounds CreateViewSpaceBounds(const engine::Camera& camera,
                                              std::span<engine::SceneObject* const> transforms,
                                              bool clamp01);
  /// Converts `points[i]` into `viewSpacePoints[i]` for every index of `viewSpacePoints`.
  static void ConvertPointsToViewSpace(std::span<const glm::vec3> points,
                                       const engine::Camera& camera, bool clamp01,
                                       std::span<glm::vec3> viewSpacePoints);
  static glm::vec3 BakeMin(std::span<const glm::vec3> points, std::size_t length);
  static glm::vec3 BakeMax(std::span<const glm::vec3> points, std::size_t length);
};

}  // namespace game
