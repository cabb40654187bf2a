/*
 * Holds the geometry and fading behind on-screen sticks. On a press, PressCentre settles the point
 * from which the finger is measured; on a drag, TouchPoint finds the finger, PlaceThumb moves the
 * thumb and NormalizedStick scales the result; CentreThumb ends the displacement. The functions
 * keep no state of their own, so the caller must hold on to the centre between calls.
 */
#include "game/player/touch/touch_point.h"

#include <algorithm>

#include "engine/animation/tween_color.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace game {

namespace {
// A pressed stick comes back from its ghost at once.
constexpr float kBrightenSeconds = 0.1f;
}  // namespace

// Without an event system the pointer counts as (0, 0), and without a UI root its view position is
// returned unmapped.
glm::vec3 TouchPoint(const engine::SceneObject& widget) {
  const glm::vec2 pixels =
      engine::UiEventSystem::Exists() ? engine::UiEventSystem::Get().pointer() : glm::vec2(0);
  const engine::UIRoot* root = widget.GetComponentInParent<engine::UIRoot>();
  if (!root) return glm::vec3(pixels, 0);
  return root->object().TransformPoint(glm::vec3(root->ViewToUi(pixels), 0));
}

glm::vec2 PlaceThumb(engine::SceneObject& thumb, glm::vec3 centre, glm::vec3 offset,
                     glm::vec3 scale, bool holdX, bool holdY, float limit) {
  // The offset is turned into the thumb's own axes for the scale and then back, so scale.x acts
  // along the thumb's x even when the thumb is rotated.
  if (offset.x != 0 || offset.y != 0)
    offset = thumb.TransformDirection(scale * thumb.InverseTransformDirection(offset));
  const float x = holdX ? centre.x : centre.x + offset.x;
  const float y = holdY ? centre.y : centre.y + offset.y;
  thumb.SetPosition(glm::vec3(x, y, 0));
  glm::vec3 local = thumb.localPosition();
  // With a limit of 50, a local (60, 80, 0) has length 100 and is pulled back to (30, 40, 0),
  // keeping its direction.
  if (glm::length(local) > limit) {
    local = glm::normalize(local) * limit;
    thumb.SetLocalPosition(local);
  }
  return glm::vec2(local);
}

glm::vec2 NormalizedStick(glm::vec2 local, float limit, float deadZone) {
  // A stick without reach has no travel to measure against.
  if (!(limit > 0)) return glm::vec2(0);
  const float c = limit == deadZone ? 0 : std::clamp((1 - limit) / (deadZone - limit), 0.0f, 1.0f);
  return local / limit * c;
}

void CentreThumb(engine::SceneObject& thumb, glm::vec3 centre) {
  // The world move comes first for the depth: the second step resets x and y but keeps the local z
  // that the first produced.
  thumb.SetPosition(centre);
  thumb.SetLocalPosition(glm::vec3(0, 0, thumb.localPosition().z));
}

void FakeMoveThumb(engine::SceneObject& thumb, glm::vec2 fakeInput, float limit) {
  constexpr float kShare = 0.25f;
  glm::vec3 local = thumb.localPosition();
  // With a limit of 100 and input (1, 0), a centred thumb goes to x 25, then 43.75. Its own z
  // serves as the target, so this step leaves the depth alone.
  local += (glm::vec3(fakeInput * limit, local.z) - local) * kShare;
  if (glm::length(local) > limit) local = glm::normalize(local) * limit;
  thumb.SetLocalPosition(local);
}

void FadeWidgets(const std::vector<engine::Ref<engine::Widget>>& widgets, float alpha,
                 bool keepColor, float seconds, bool easeOut) {
  for (const auto& widget : widgets) {
    engine::Widget* live = widget.TryGet();
    if (!live) continue;
    // The alpha is replaced in either case; keepColor decides only about red, green and blue.
    engine::Color to = keepColor ? live->color : engine::Color::white;
    to.a = alpha;
    engine::TweenColor& tween = engine::TweenColor::Begin(live->object(), seconds, to);
    tween.ease = easeOut ? engine::TweenEase::EaseOut : engine::TweenEase::EaseIn;
  }
}

glm::vec3 PressCentre(const engine::SceneObject& stick, const engine::SceneObject& thumb,
                      bool centerOnPress,
                      const std::vector<engine::Ref<engine::Widget>>& widgetsToFade,
                      const std::vector<engine::Ref<engine::SceneObject>>& widgetsToCenter) {
  if (!centerOnPress) return thumb.position();
  const glm::vec3 touch = TouchPoint(stick);
  const glm::vec3 centre(touch.x, touch.y, 0);
  FadeWidgets(widgetsToFade, 1, false, kBrightenSeconds, false);
  for (const auto& placement : widgetsToCenter)
    if (engine::SceneObject* live = placement.TryGet()) live->SetPosition(centre);
  return centre;
}

}  // namespace game
