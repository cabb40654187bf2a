/*
 * Maps between view pixels and UI units from one view size that all roots share, so changing it
 * affects the next call on any of them. Enabling a root lists it with `UiCanvas`, and disabling
 * takes it off again.
 */
#include "engine/widgets/ui_root.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_event_system.h"

namespace engine {
namespace {

constexpr glm::ivec2 kDefaultView{1280, 720};

glm::ivec2& View() {
  static glm::ivec2 view = kDefaultView;
  return view;
}

}  // namespace

void UIRoot::Describe(Type<UIRoot>& type) {
  type.Field("height", &UIRoot::height, "UI units from the bottom of the view to the top")
      .Field("depth", &UIRoot::depth, "higher roots draw over lower ones")
      .Operation("SetHeight", &UIRoot::SetHeight);
}
REGISTER_COMPONENT(UIRoot, Component);

void UIRoot::SetHeight(int units) { height = std::max(units, 1); }

float UIRoot::width() const {
  const glm::ivec2 view = View();
  // At height 720, a 1920x1080 view gives 720 * 1920 / 1080 = 1280 units. The cast comes first, so
  // the division keeps its fraction.
  return view.y > 0 ? static_cast<float>(height) * view.x / view.y : static_cast<float>(height);
}

Rect UIRoot::rect() const {
  const float w = width();
  const float h = static_cast<float>(height);
  return Rect{-w * 0.5f, -h * 0.5f, w, h};
}

float UIRoot::pixelsPerUnit() const {
  // `height` is a public field that can be set without `SetHeight`, so the floor of 1 is repeated
  // here; `ViewToUi` divides by this result.
  return static_cast<float>(View().y) / static_cast<float>(std::max(height, 1));
}

void UIRoot::SetViewSize(glm::ivec2 pixels) { View() = glm::max(pixels, glm::ivec2(1)); }

glm::ivec2 UIRoot::viewSize() { return View(); }

glm::vec2 UIRoot::ViewToUi(glm::vec2 pixels) const {
  return (pixels - glm::vec2(View()) * 0.5f) / pixelsPerUnit();
}

glm::vec2 UIRoot::UiToView(glm::vec2 units) const {
  return units * pixelsPerUnit() + glm::vec2(View()) * 0.5f;
}

void UIRoot::OnEnable() {
  UiCanvas::AddRoot(*this);
  UiEventSystem::Get();  // a UI answers the devices from its first tick on
}

void UIRoot::OnDisable() { UiCanvas::RemoveRoot(*this); }

}  // namespace engine
