#include "game/player/touch/touch_point.h"

#include "engine/animation/tween_color.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace game {

glm::vec3 TouchPoint(const engine::SceneObject& widget) {
  const glm::vec2 pixels =
      engine::UiEventSystem::Exists() ? engine::UiEventSystem::Get().pointer() : glm::vec2(0);
  const engine::UIRoot* root = widget.GetComponentInParent<engine::UIRoot>();
  if (!root) return glm::vec3(pixels, 0);
  return root->object().TransformPoint(glm::vec3(root->ViewToUi(pixels), 0));
}

void FadeWidgets(const std::vector<engine::Ref<engine::Widget>>& widgets, float alpha,
                 bool keepColor, float seconds, bool easeOut) {
  for (const auto& widget : widgets) {
    engine::Widget* live = widget.TryGet();
    if (!live) continue;
    engine::Color to = keepColor ? live->color : engine::Color::white;
    to.a = alpha;
    engine::TweenColor& tween = engine::TweenColor::Begin(live->object(), seconds, to);
    tween.ease = easeOut ? engine::TweenEase::EaseOut : engine::TweenEase::EaseIn;
  }
}

}  // namespace game
