/*
 * Recomputes scale and size from scratch on every call, so a changed window, root height or parent
 * scale is picked up on the next frame.
 */
#include "game/ui/layout/resize_widget_with_screen_size.h"

#include <cmath>

#include "engine/platform/device.h"
#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace game {

namespace {

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// A parent flattened to 0 on an axis gives 0 here instead of an infinite scale.
float Inverse(float value) { return value == 0 ? 0 : 1 / value; }

}  // namespace

void ResizeWidgetWithScreenSize::Describe(engine::Type<ResizeWidgetWithScreenSize>& type) {
  type.Field("sizeMultiplier", &ResizeWidgetWithScreenSize::sizeMultiplier,
             "of the UI root's height")
      .Field("resizeCollider", &ResizeWidgetWithScreenSize::resizeCollider)
      .Field("normalizeScale", &ResizeWidgetWithScreenSize::normalizeScale,
             "scale 1 in the root's space");
}
REGISTER_COMPONENT(ResizeWidgetWithScreenSize, engine::Component);

void ResizeWidgetWithScreenSize::Resize() {
  engine::Widget* widget = object().GetComponent<engine::Widget>();
  engine::UIRoot* root = widget ? widget->root() : nullptr;
  if (!root) return;
  if (normalizeScale && object().parent()) {
    // Carries a unit vector from the parent through the world into the root's space; if the
    // parents double it there, the local scale becomes 0.5 and cancels them.
    glm::vec3 world = object().parent()->TransformVector(glm::vec3(1));
    glm::vec3 inRoot = root->object().InverseTransformVector(world);
    object().SetLocalScale({Inverse(inRoot.x), Inverse(inRoot.y), Inverse(inRoot.z)});
  }
  glm::vec2 screen = engine::Device::windowSize();
  // With a root height of 1000, a multiplier of 1.25 and a 1920 x 1080 window, the widget becomes
  // 2222 x 1250.
  float height = sizeMultiplier * static_cast<float>(root->height);
  widget->SetSize(RoundHalfEven(screen.x / screen.y * height), RoundHalfEven(height));
  if (resizeCollider)
    if (auto* collider = object().GetComponent<engine::UiCollider>()) collider->followWidget = true;
}

}  // namespace game
