#include "engine/render/pose_history.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {

void PoseHistory::Record(const SceneObject& object) {
  const glm::mat4& now = object.localToWorld();
  if (fresh_ || epoch_ != object.poseEpoch()) {
    previous_ = now;
  } else {
    previous_ = current_;
  }
  current_ = now;
  epoch_ = object.poseEpoch();
  fresh_ = false;
}

glm::mat4 PoseHistory::Blend(const SceneObject& object, float blend) const {
  if (fresh_ || epoch_ != object.poseEpoch()) return object.localToWorld();
  // A tick's motion is small, so blending the matrices column by column stays close to a proper
  // rotation; the drawn pose never lags more than one tick behind.
  const float t = std::clamp(blend, 0.0f, 1.0f);
  return previous_ + (current_ - previous_) * t;
}

}  // namespace engine
