/*
 * Polls the device's safe area each frame and lays the widget out again only when the normalised
 * area or the root's size differs from what was last applied. The area is first divided by the
 * window size, then converted to the root's units, and finally written as the widget's position
 * and size. LastSafeArea and appliedRootSize_ carry the state from one frame to the next.
 */
#include "game/ui/layout/safe_area_widget.h"

#include <cmath>

#include "engine/platform/device.h"
#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace game {

namespace {

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

bool Same(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void SafeAreaWidget::Describe(engine::Type<SafeAreaWidget>& type) {
  type.Field("enableSafeWidth", &SafeAreaWidget::enableSafeWidth, "keep within the safe width")
      .Field("enableSafeHeight", &SafeAreaWidget::enableSafeHeight, "keep within the safe height");
}
REGISTER_COMPONENT(SafeAreaWidget, engine::Component);

engine::Rect SafeAreaWidget::GetSafeArea() {
  glm::vec2 screen = engine::Device::windowSize();
  engine::Rect area = engine::Device::safeArea();
  // A window without area would divide by zero; the whole screen stands for it.
  if (screen.x <= 0 || screen.y <= 0) return {0, 0, 1, 1};
  return {area.x / screen.x, area.y / screen.y, area.width / screen.x, area.height / screen.y};
}

engine::Rect SafeAreaWidget::GetWidgetSafeRect(const engine::UIRoot& root,
                                               engine::Rect normalised) {
  glm::vec2 screen = engine::Device::windowSize();
  float height = static_cast<float>(root.height);
  // For a root height of 1000 and a 2000 x 1000 window the full width is 2000. A normalised {0.05,
  // 0.04, 0.9, 0.96} then gives y 20, width 1800 and height 960.
  float width = static_cast<float>(RoundHalfEven(screen.x / screen.y * height));
  return {0, normalised.y * 0.5f * height,
          static_cast<float>(RoundHalfEven(normalised.width * width)),
          static_cast<float>(RoundHalfEven(normalised.height * height))};
}

void SafeAreaWidget::OnCreate() { Refresh(); }

void SafeAreaWidget::Update() { Refresh(); }

glm::vec2 SafeAreaWidget::RootSize(const engine::Widget& widget) {
  const engine::UIRoot* root = widget.root();
  return root ? glm::vec2(root->width(), static_cast<float>(root->height)) : glm::vec2(0);
}

void SafeAreaWidget::Refresh() {
  engine::Rect area = GetSafeArea();
  const engine::Widget* widget = object().GetComponent<engine::Widget>();
  // The area is a fraction of the window, so it can stay {0, 0, 1, 1} through a resize; only the
  // root's size shows that change.
  const bool rootResized = widget && RootSize(*widget) != appliedRootSize_;
  if (!Same(area, LastSafeArea) || rootResized) ApplySafeArea(area);
}

void SafeAreaWidget::ApplySafeArea(engine::Rect area) {
  LastSafeArea = area;
  engine::Widget* widget = object().GetComponent<engine::Widget>();
  engine::UIRoot* root = widget ? widget->root() : nullptr;
  if (!root) return;
  // Recorded only once a root exists, so a root that turns up later with a new size makes Refresh
  // apply the area again.
  appliedRootSize_ = RootSize(*widget);
  // A switched-off axis takes the full 0 to 1 range, with no offset.
  engine::Rect used{enableSafeWidth ? area.x : 0, enableSafeHeight ? area.y : 0,
                    enableSafeWidth ? area.width : 1, enableSafeHeight ? area.height : 1};
  engine::Rect rect = GetWidgetSafeRect(*root, used);
  object().SetLocalScale(glm::vec3(1));
  object().SetLocalPosition({rect.x, rect.y, object().localPosition().z});
  widget->SetSize(RoundHalfEven(rect.width), RoundHalfEven(rect.height));
}

}  // namespace game
