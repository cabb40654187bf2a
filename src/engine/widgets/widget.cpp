/*
 * Works out a widget's rectangle, alpha and anchored edges, and caches its quads. UpdateAnchors
 * reads the targets in the parent's space, hands the new size to SetSize and then places the
 * object by its pivot. SetSize marks the quads stale and raises the size event; Mesh calls the
 * virtual BuildMesh when the mark, a size difference or MeshStale asks for it.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"

namespace engine {
namespace {

// Where an anchor's target stands, as (xMin, yMin, xMax, yMax) in `into`'s local space.
std::optional<Rect> TargetRect(const SceneObject& target, const SceneObject* into) {
  Rect rect;
  if (const Widget* widget = target.GetComponent<Widget>()) {
    rect = widget->localRect();
  } else if (const UIRoot* root = target.GetComponent<UIRoot>()) {
    rect = root->rect();
  } else {
    return std::nullopt;
  }
  const glm::vec3 a = target.TransformPoint({rect.xMin(), rect.yMin(), 0});
  const glm::vec3 b = target.TransformPoint({rect.xMax(), rect.yMax(), 0});
  const glm::vec3 la = into ? into->InverseTransformPoint(a) : a;
  const glm::vec3 lb = into ? into->InverseTransformPoint(b) : b;
  // A mirrored or half-turned target swaps the two corners, so they are put in order again.
  return Rect::MinMaxRect(std::min(la.x, lb.x), std::min(la.y, lb.y), std::max(la.x, lb.x),
                          std::max(la.y, lb.y));
}

// For a target from 100 to 300, relative 0.5 and absolute -20 give 100 + 200 * 0.5 - 20 = 180.
float Edge(const WidgetAnchor& anchor, float low, float high) {
  return low + (high - low) * anchor.relative + static_cast<float>(anchor.absolute);
}

// In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
int Whole(float units) { return static_cast<int>(std::nearbyint(units)); }

}  // namespace

void WidgetAnchor::Describe(Type<WidgetAnchor>& type) {
  type.Field("target", &WidgetAnchor::target, "widget or root the edge follows; none: free")
      .Field("relative", &WidgetAnchor::relative, "0..1 across the target")
      .Field("absolute", &WidgetAnchor::absolute, "units added");
}
REGISTER_RECORD(WidgetAnchor);

void Widget::Describe(Type<Widget>& type) {
  type.Field("width", &Widget::width, "units")
      .Field("height", &Widget::height, "units")
      .Field("pivot", &Widget::pivot, "the point the position names")
      .Field("depth", &Widget::depth, "higher draws over lower within a panel")
      .Field("color", &Widget::color, "tint; its alpha is the widget's alpha")
      .Field("leftAnchor", &Widget::leftAnchor)
      .Field("rightAnchor", &Widget::rightAnchor)
      .Field("bottomAnchor", &Widget::bottomAnchor)
      .Field("topAnchor", &Widget::topAnchor)
      .Operation("SetAlpha", &Widget::SetAlpha)
      .Operation("MarkChanged", &Widget::MarkChanged);
}
REGISTER_COMPONENT(Widget, Component);

void Widget::SetSize(int newWidth, int newHeight) {
  // Anchored edges can cross: xMin 50 and xMax 30 ask for a width of -20 and get 0.
  newWidth = std::max(newWidth, 0);
  newHeight = std::max(newHeight, 0);
  // UpdateAnchors calls this even when nothing moved; an equal size must neither rebuild the quads
  // nor raise the event.
  if (newWidth == width && newHeight == height) return;
  width = newWidth;
  height = newHeight;
  MarkChanged();
  OnSizeChanged.Raise();
}

// Quads carry a colour of their own that this one multiplies, so a new tint needs no MarkChanged.
void Widget::SetColor(Color newColor) { color = newColor; }

void Widget::SetAlpha(float newAlpha) {
  // std::clamp would let a NaN through, so it is turned into 0 first.
  color.a = std::isnan(newAlpha) ? 0.0f : std::clamp(newAlpha, 0.0f, 1.0f);
}

float Widget::finalAlpha() const {
  const SceneObject* parent = object().parent();
  const float above = parent ? UiCanvas::AlphaForChildren(*parent) : 1.0f;
  // The colour field is public and may hold an alpha outside 0..1, so the product is clamped too.
  return std::clamp(UiCanvas::WithPanels(object(), above) * color.a, 0.0f, 1.0f);
}

glm::vec2 Widget::pivotOffset() const {
  // The enum runs row by row from the top left, three to a row, and the arithmetic depends on that
  // order. Right is 5: 5 % 3 = 2 gives x 1, and 5 / 3 = 1 gives y 0.5. Y grows upward, so the top
  // row has 1.
  const int index = static_cast<int>(pivot);
  const float x[] = {0, 0.5f, 1};
  const float y[] = {1, 0.5f, 0};
  return {x[index % 3], y[index / 3]};
}

// The pivot sits at the local origin: 100 by 40 with pivot TopRight spans x -100..0 and y -40..0.
Rect Widget::localRect() const {
  const glm::vec2 p = pivotOffset();
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  return Rect{-p.x * w, -p.y * h, w, h};
}

std::array<glm::vec3, 4> Widget::worldCorners() const {
  const Rect r = localRect();
  return {object().TransformPoint({r.xMin(), r.yMin(), 0}),
          object().TransformPoint({r.xMin(), r.yMax(), 0}),
          object().TransformPoint({r.xMax(), r.yMax(), 0}),
          object().TransformPoint({r.xMax(), r.yMin(), 0})};
}

UIPanel* Widget::panel() const { return object().GetComponentInParent<UIPanel>(); }

UIRoot* Widget::root() const { return object().GetComponentInParent<UIRoot>(); }

bool Widget::anchored() const {
  return !leftAnchor.target.empty() || !rightAnchor.target.empty() ||
         !bottomAnchor.target.empty() || !topAnchor.target.empty();
}

const std::vector<WidgetQuad>& Widget::Mesh() {
  // Width and height are public and can be written without SetSize, so they are compared with the
  // built size; that starts at -1.
  if (meshDirty_ || builtWidth_ != width || builtHeight_ != height || MeshStale()) {
    mesh_.clear();
    BuildMesh(mesh_);
    // Cleared after BuildMesh, so a MarkChanged made inside it does not cause a second rebuild.
    meshDirty_ = false;
    builtWidth_ = width;
    builtHeight_ = height;
    ++rebuilds_;
  }
  return mesh_;
}

void Widget::UpdateAnchors() {
  if (!anchored()) return;
  const SceneObject* parent = object().parent();
  const glm::vec3 position = object().localPosition();
  const Rect current = localRect();
  // The edges start from where they stand in the parent's space, so an edge whose target is lost
  // or has no rectangle keeps its place at first.
  float xMin = position.x + current.xMin();
  float xMax = position.x + current.xMax();
  float yMin = position.y + current.yMin();
  float yMax = position.y + current.yMax();
  auto follow = [&](const WidgetAnchor& anchor, bool horizontal, float& edge) {
    const SceneObject* target = anchor.target.TryGet();
    if (!target) return;
    const std::optional<Rect> rect = TargetRect(*target, parent);
    if (!rect) return;
    edge = horizontal ? Edge(anchor, rect->xMin(), rect->xMax())
                      : Edge(anchor, rect->yMin(), rect->yMax());
  };
  // Taken before any edge moves: a left edge alone going from 10 to 30 on a width of 100 puts the
  // right edge at 130.
  const float oldWidth = xMax - xMin;
  const float oldHeight = yMax - yMin;
  follow(leftAnchor, true, xMin);
  follow(rightAnchor, true, xMax);
  follow(bottomAnchor, false, yMin);
  follow(topAnchor, false, yMax);
  // An edge alone keeps the size; both edges set it.
  if (leftAnchor.target.alive() && !rightAnchor.target.alive()) xMax = xMin + oldWidth;
  if (!leftAnchor.target.alive() && rightAnchor.target.alive()) xMin = xMax - oldWidth;
  if (bottomAnchor.target.alive() && !topAnchor.target.alive()) yMax = yMin + oldHeight;
  if (!bottomAnchor.target.alive() && topAnchor.target.alive()) yMin = yMax - oldHeight;
  SetSize(Whole(xMax - xMin), Whole(yMax - yMin));
  const glm::vec2 p = pivotOffset();
  // Uses the rounded width and height, not the raw edges, so the left and bottom edges stay exact.
  // With xMin 10 and xMax 60.4 the width is 50, and a centre pivot goes to x = 35. Size handlers
  // have already run by now and saw the old position.
  const glm::vec3 next{xMin + p.x * static_cast<float>(width),
                       yMin + p.y * static_cast<float>(height), position.z};
  if (next != position) object().SetLocalPosition(next);
}

void Widget::OnEnable() { MarkChanged(); }

void Widget::OnDisable() {
  // Disabling the component alone, with its object still active, forgets nothing.
  if (UiEventSystem::Exists() && !object().active()) UiEventSystem::Get().Forget(object());
}

}  // namespace engine
