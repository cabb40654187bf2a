#include "game/world/camera/camera_obstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"
#include "engine/scene/scene_object.h"

namespace game {

namespace {

std::vector<CameraObstacle*>& Enabled() {
  static std::vector<CameraObstacle*> enabled;
  return enabled;
}

// The share of the way from `start` to `start + delta` at which the point enters the box of
// half-size `half` round the origin; none when it misses it or starts inside it.
std::optional<float> Entry(glm::vec3 start, glm::vec3 delta, glm::vec3 half) {
  if (glm::all(glm::lessThanEqual(glm::abs(start), half))) return std::nullopt;
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(delta[axis]) < 1e-9f) {
      if (std::abs(start[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    float near = (-half[axis] - start[axis]) / delta[axis];
    float far = (half[axis] - start[axis]) / delta[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

}  // namespace

void CameraObstacleBox::Describe(engine::Type<CameraObstacleBox>& type) {
  type.Field("center", &CameraObstacleBox::center, "object frame")
      .Field("size", &CameraObstacleBox::size, "units, full size, object frame");
}
REGISTER_RECORD(CameraObstacleBox);

void CameraObstacle::Describe(engine::Type<CameraObstacle>& type) {
  type.Field("boxes", &CameraObstacle::boxes);
}
REGISTER_COMPONENT(CameraObstacle, engine::Component);

std::span<CameraObstacle* const> CameraObstacle::all() { return Enabled(); }

void CameraObstacle::OnEnable() { Enabled().push_back(this); }

void CameraObstacle::OnDisable() { std::erase(Enabled(), this); }

// The sphere is swept as a point against each box grown by the radius in every direction: a
// little generous at the edges and corners, which only keeps the camera a little farther out.
std::optional<float> CameraObstacle::Sweep(glm::vec3 from, glm::vec3 to, float radius) const {
  const engine::SceneObject& self = object();
  const glm::vec3 scale = glm::max(glm::abs(self.lossyScale()), glm::vec3(1e-6f));
  const glm::vec3 start = self.InverseTransformPoint(from);
  const glm::vec3 delta = self.InverseTransformPoint(to) - start;
  std::optional<float> nearest;
  for (const CameraObstacleBox& box : boxes) {
    const glm::vec3 half = glm::abs(box.size) * 0.5f + radius / scale;
    if (auto share = Entry(start - box.center, delta, half))
      if (!nearest || *share < *nearest) nearest = share;
  }
  if (!nearest) return std::nullopt;
  return *nearest * glm::distance(from, to);
}

}  // namespace game
