/*
 * Moves an object towards its target by an exponential step per update, shifting a clipping
 * panel's offset to match. `Begin` arms it, and arrival disables it until the next `Begin`.
 */
#include "engine/widgets/ui_spring_panel.h"

#include <cmath>

#include "engine/content/code_added_types.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_panel.h"

namespace engine {
namespace {
// Closer than this, in units, the spring lands exactly on its target.
constexpr float kLanding = 0.01f;
}  // namespace

void UISpringPanel::Describe(Type<UISpringPanel>& type) {
  type.Field("target", &UISpringPanel::target, "local position")
      .Field("strength", &UISpringPanel::strength, "higher arrives sooner")
      .Field("onFinished", &UISpringPanel::onFinished, "called once on arrival");
}
REGISTER_COMPONENT(UISpringPanel, Component);
ADDED_BY_CODE(UISpringPanel);

UISpringPanel& UISpringPanel::Begin(SceneObject& object, glm::vec3 position, float strength) {
  UISpringPanel* spring = object.GetComponent<UISpringPanel>();
  if (!spring) spring = &object.AddComponent<UISpringPanel>();
  spring->target = position;
  spring->strength = strength;
  // A reused spring drops the callbacks of its earlier glide, so callers attach theirs after this
  // returns.
  spring->onFinished.Clear();
  spring->OnFinished.Clear();
  spring->begunTick_ = Time::frameCount();
  spring->SetEnabled(true);
  return *spring;
}

void UISpringPanel::Update() {
  const glm::vec3 from = object().localPosition();
  // The decay depends on elapsed time, not frame count: strength 6 over 0.1 s covers about 45% of
  // the distance, in one frame or in two.
  const float blend = 1.0f - std::exp(-strength * Time::unscaledFrameTime());
  glm::vec3 next = from + (target - from) * blend;
  const bool arrived = glm::length(target - next) < kLanding && Time::frameCount() != begunTick_;
  if (arrived) next = target;
  // This has to follow the snap to `target`, so that the offset also takes in the last jump.
  if (UIPanel* panel = GetComponent<UIPanel>(); panel && panel->clipping)
    panel->clipOffset -= glm::vec2(next - from);
  object().SetLocalPosition(next);
  if (!arrived) return;
  // Disabling comes before the callbacks, so one that calls `Begin` again leaves the spring
  // enabled.
  SetEnabled(false);
  onFinished.Invoke();
  OnFinished.Raise();
}

}  // namespace engine
