/*
 * Keeps a list of active children and moves the object toward their average position while
 * shifting those children back by the same amount. Enabling fills the list, and each update first
 * prunes it, then refreshes the target if needed, then takes one step.
 */
#include "game/world/transforms/center_over_children.h"

#include <algorithm>

#include "engine/scene/field_codec.h"

namespace game {

void CenterOverChildren::Describe(engine::Type<CenterOverChildren>& type) {
  type.Field("lerpAmount", &CenterOverChildren::lerpAmount, "share per frame");
}
REGISTER_COMPONENT(CenterOverChildren, engine::Component);

// Each child once, however often the component is enabled again: a child listed twice would be
// moved twice each frame.
void CenterOverChildren::OnEnable() {
  for (engine::SceneObject* child : object().children()) {
    const bool listed = std::any_of(childTransforms.begin(), childTransforms.end(),
                                    [&](const auto& entry) { return entry.TryGet() == child; });
    if (child->activeSelf() && !listed) childTransforms.emplace_back(child);
  }
}

glm::vec3 CenterOverChildren::CalculateNewCenterPos() const {
  glm::vec3 sum(0);
  int count = 0;
  for (const auto& entry : childTransforms) {
    if (const engine::SceneObject* child = entry.TryGet()) {
      sum += child->position();
      ++count;
    }
  }
  // With no child left to average, the object's own position stands in, which also avoids dividing
  // by zero.
  return count > 0 ? sum / static_cast<float>(count) : object().position();
}

void CenterOverChildren::Update() {
  std::erase_if(childTransforms, [](const auto& entry) {
    const engine::SceneObject* child = entry.TryGet();
    return !child || !child->activeSelf();
  });
  const int childCount = static_cast<int>(object().childCount());
  // The centre is worked out again when the child count changes, not every frame.
  if (childCount != previousChildCount && !childTransforms.empty()) {
    targetPosition = CalculateNewCenterPos();
    previousChildCount = childCount;
  }
  const glm::vec3 at = object().position();
  // At 0.2 and 10 units to go, the first frame covers 2 units and the next 1.6.
  currentPosition = at + (targetPosition - at) * std::clamp(lerpAmount, 0.0f, 1.0f);
  delta = currentPosition - at;
  // The object's own move below adds `delta` back to its children, so the listed ones end where
  // they were.
  for (const auto& entry : childTransforms)
    if (engine::SceneObject* child = entry.TryGet()) child->SetPosition(child->position() - delta);
  object().SetPosition(currentPosition);
}

}  // namespace game
