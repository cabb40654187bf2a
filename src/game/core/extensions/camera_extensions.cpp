/*
 * Projects the eight corners of world boxes through a camera and reduces the results to one box by
 * minimum and maximum. With several boxes this happens twice: first over the corners of each box,
 * then over the per-box results. The box overloads share one set of static buffers, so a
 * conversion has to be reduced before the next one overwrites it. The overload for scene objects
 * projects positions only and uses vectors of its own.
 */
#include "game/core/extensions/camera_extensions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/core/extensions/bounds_extensions.h"

namespace game {

using engine::Bounds;

namespace {

// The working buffers, made once.
struct Buffers {
  // Corners of the box in hand, overwritten for each box.
  std::array<glm::vec3, 8> worldCorners;
  std::array<glm::vec3, 8> viewCorners;
  // One slot per box. Slots past the current count still hold values from earlier calls, which is
  // why the reducing functions take a length.
  std::array<glm::vec3, CameraExtensions::kMostBoxes> minPoints;
  std::array<glm::vec3, CameraExtensions::kMostBoxes> maxPoints;
};

// Gives every caller the same buffers, built on the first call.
Buffers& Work() {
  static Buffers buffers;
  return buffers;
}

// Turns two opposite corners into centre and half size: 0.2 and 0.6 give extent 0.2 and centre
// 0.4.
Bounds FromMinMax(glm::vec3 low, glm::vec3 high) {
  const glm::vec3 extents = (high - low) * 0.5f;
  return Bounds{low + extents, extents};
}

}  // namespace

void CameraExtensions::ConvertPointsToViewSpace(std::span<const glm::vec3> points,
                                                const engine::Camera& camera, bool clamp01,
                                                std::span<glm::vec3> viewSpacePoints) {
  // The shorter span sets the count, so surplus output elements keep their old values.
  const std::size_t count = std::min(points.size(), viewSpacePoints.size());
  for (std::size_t i = 0; i < count; ++i) {
    glm::vec3 view = camera.WorldToViewportPoint(points[i]);
    // Clamping holds x and y to the view's edges, so 1.3 becomes 1. The distance in z is left as
    // it is, so a clamped point still tells how far away it is.
    if (clamp01) {
      view.x = std::clamp(view.x, 0.0f, 1.0f);
      view.y = std::clamp(view.y, 0.0f, 1.0f);
    }
    viewSpacePoints[i] = view;
  }
}

// Looks at no more than `length` points, and no more than there are. A length of 0 gives back the
// start value, the largest float.
glm::vec3 CameraExtensions::BakeMin(std::span<const glm::vec3> points, std::size_t length) {
  glm::vec3 low(std::numeric_limits<float>::max());
  for (std::size_t i = 0; i < std::min(length, points.size()); ++i) low = glm::min(low, points[i]);
  return low;
}

// Mirrors BakeMin, starting from the lowest float, so that negative coordinates count too.
glm::vec3 CameraExtensions::BakeMax(std::span<const glm::vec3> points, std::size_t length) {
  glm::vec3 high(std::numeric_limits<float>::lowest());
  for (std::size_t i = 0; i < std::min(length, points.size()); ++i)
    high = glm::max(high, points[i]);
  return high;
}

void CameraExtensions::CalculateViewSpaceBounds(const engine::Camera& camera,
                                                std::span<const Bounds> boxes, bool clamp01,
                                                Bounds& box) {
  Buffers& work = Work();
  // The min and max arrays have kMostBoxes slots, so the surplus is logged and dropped before the
  // loop writes to them.
  if (boxes.size() > kMostBoxes) {
    engine::log::Error("CalculateViewSpaceBounds: {} boxes, more than {}", boxes.size(),
                       kMostBoxes);
    boxes = boxes.first(kMostBoxes);
  }
  for (std::size_t j = 0; j < boxes.size(); ++j) {
    // All eight corners are needed: seen through a turned or perspective camera, any of them can
    // become the outermost in x, y or z.
    BoundsExtensions::Corners(boxes[j], work.worldCorners);
    ConvertPointsToViewSpace(work.worldCorners, camera, clamp01, work.viewCorners);
    work.minPoints[j] = BakeMin(work.viewCorners, 8);
    work.maxPoints[j] = BakeMax(work.viewCorners, 8);
  }
  box = FromMinMax(BakeMin(work.minPoints, boxes.size()), BakeMax(work.maxPoints, boxes.size()));
}

void CameraExtensions::CalculateViewSpaceBounds(
    const engine::Camera& camera, std::span<const engine::ModelRenderer* const> renderers,
    bool clamp01, Bounds& box) {
  // Cut here as well, because worldBoxes has the same fixed capacity and is filled before the
  // other overload makes its own check.
  if (renderers.size() > kMostBoxes) {
    engine::log::Error("CalculateViewSpaceBounds: {} renderers, more than {}", renderers.size(),
                       kMostBoxes);
    renderers = renderers.first(kMostBoxes);
  }
  // The world boxes go into a buffer of their own, made once, so that no call allocates.
  static std::array<Bounds, kMostBoxes> worldBoxes;
  // The pointers are dereferenced unchecked, so each must be non-null.
  for (std::size_t i = 0; i < renderers.size(); ++i) worldBoxes[i] = renderers[i]->worldBounds();
  CalculateViewSpaceBounds(camera, std::span<const Bounds>(worldBoxes.data(), renderers.size()),
                           clamp01, box);
}

Bounds CameraExtensions::CreateViewSpaceBounds(
    const engine::Camera& camera, std::span<const engine::ModelRenderer* const> renderers,
    bool clamp01) {
  Bounds box;
  CalculateViewSpaceBounds(camera, renderers, clamp01, box);
  return box;
}

Bounds CameraExtensions::CreateViewSpaceBounds(const engine::Camera& camera, const Bounds& box,
                                               bool clamp01) {
  Buffers& work = Work();
  BoundsExtensions::Corners(box, work.worldCorners);
  ConvertPointsToViewSpace(work.worldCorners, camera, clamp01, work.viewCorners);
  // A single box needs only one reduction, so the per-box arrays are not touched.
  return FromMinMax(BakeMin(work.viewCorners, 8), BakeMax(work.viewCorners, 8));
}

Bounds CameraExtensions::CreateViewSpaceBounds(const engine::Camera& camera,
                                               std::span<engine::SceneObject* const> transforms,
                                               bool clamp01) {
  // Sized by the input, so kMostBoxes does not apply here. Only positions count: a single object
  // gives a box of zero extents.
  std::vector<glm::vec3> points;
  points.reserve(transforms.size());
  for (const engine::SceneObject* transform : transforms) points.push_back(transform->position());
  std::vector<glm::vec3> view(points.size());
  ConvertPointsToViewSpace(points, camera, clamp01, view);
  return FromMinMax(BakeMin(view, view.size()), BakeMax(view, view.size()));
}

}  // namespace game
