/*
 * Slides content by moving the panel's object and shifting its clip rectangle the opposite way.
 * Wheel steps become `Scroll` amounts, which pass through `MoveContent` for the axis and bounds
 * limits before `Shift` applies them; `ScrollIntoView` joins that path at `MoveContent`.
 * `ResetPosition` computes an exact alignment and calls `Shift` directly. Bounds and window are
 * measured afresh from the object tree, in the panel's local space, so nothing cached can go
 * stale.
 */
#include "engine/widgets/ui_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

// Widens `bounds` (min x, min y, max x, max y) by the widgets of `object` and its descendants,
// converted to the panel's space. An inactive object drops out with its whole subtree. The panel's
// own widget is left out, but its children are still visited.
void Grow(const SceneObject& panel, const SceneObject& object, float bounds[4]) {
  if (!object.activeSelf()) return;
  if (&object != &panel)
    if (const Widget* widget = object.GetComponent<Widget>()) {
      const Rect r = widget->localRect();
      for (glm::vec2 corner : {glm::vec2(r.xMin(), r.yMin()), glm::vec2(r.xMax(), r.yMax())}) {
        const glm::vec3 at = panel.InverseTransformPoint(object.TransformPoint({corner, 0}));
        bounds[0] = std::min(bounds[0], at.x);
        bounds[1] = std::min(bounds[1], at.y);
        bounds[2] = std::max(bounds[2], at.x);
        bounds[3] = std::max(bounds[3], at.y);
      }
    }
  for (const SceneObject* child : object.children()) Grow(panel, *child, bounds);
}

}  // namespace

void UIScrollView::Describe(Type<UIScrollView>& type) {
  type.Field("movement", &UIScrollView::movement, "Horizontal, Vertical or Unrestricted")
      .Field("wheelStep", &UIScrollView::wheelStep, "units per wheel step")
      .Field("resetOnEnable", &UIScrollView::resetOnEnable, "back to the start when enabled")
      .Operation("Scroll", &UIScrollView::Scroll)
      .Operation("ResetPosition", &UIScrollView::ResetPosition)
      .Operation("OnScroll", &UIScrollView::OnScroll);
}
REGISTER_COMPONENT(UIScrollView, Component);

Rect UIScrollView::window() const {
  const UIPanel* panel = GetComponent<UIPanel>();
  // Without a panel the window is empty, and `Shift` then moves nothing.
  return panel ? panel->clipRect() : Rect{};
}

Rect UIScrollView::contentBounds() const {
  constexpr float kBig = std::numeric_limits<float>::max();
  float bounds[4] = {kBig, kBig, -kBig, -kBig};
  Grow(object(), object(), bounds);
  // The minimums start above the maximums, so bounds still inverted here mean that no active
  // widget was found.
  if (bounds[0] > bounds[2]) return Rect{};
  return Rect::MinMaxRect(bounds[0], bounds[1], bounds[2], bounds[3]);
}

bool UIScrollView::canMoveHorizontally() const {
  return movement != ScrollMovement::Vertical && contentBounds().width > window().width;
}

bool UIScrollView::canMoveVertically() const {
  return movement != ScrollMovement::Horizontal && contentBounds().height > window().height;
}

// The two changes belong together: in the panel's local space the content stays put and the window
// moves by -delta. Changing just one would drag the window along with the content or slide it
// across content that stands still.
void UIScrollView::Shift(glm::vec2 delta) {
  UIPanel* panel = GetComponent<UIPanel>();
  if (!panel || delta == glm::vec2(0)) return;
  object().SetLocalPosition(object().localPosition() + glm::vec3(delta, 0));
  panel->clipOffset -= delta;
}

void UIScrollView::MoveContent(glm::vec2 delta) {
  // A NaN would pass through the clamp below and end up in the object's position.
  if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
  if (movement == ScrollMovement::Horizontal) delta.y = 0;
  if (movement == ScrollMovement::Vertical) delta.x = 0;
  const Rect content = contentBounds();
  const Rect view = window();
  // After the move the window lies at view - delta in content space; keep it inside the content.
  auto limit = [](float d, float viewMin, float viewMax, float contentMin, float contentMax,
                  bool fromTop) {
    // The requested move is ignored here: even a zero delta brings small content back to its
    // start.
    if (contentMax - contentMin <= viewMax - viewMin) {
      // Smaller than the window: it rests at the start.
      return fromTop ? viewMax - contentMax : viewMin - contentMin;
    }
    const float lowest = viewMax - contentMax;   // content's far end at the window's far edge
    const float highest = viewMin - contentMin;  // content's near end at the window's near edge
    // Take a window of -150..150 and content of -850..150 along y: the limits are 0 and 700. A
    // delta of -40 becomes 0, as the top is already in sight, while 40 passes unchanged.
    return std::clamp(d, std::min(lowest, highest), std::max(lowest, highest));
  };
  // The locked axis has to skip `limit`, which can return a nonzero alignment for small content
  // even when asked to move by 0.
  delta.x = movement == ScrollMovement::Vertical
                ? 0.0f
                : limit(delta.x, view.xMin(), view.xMax(), content.xMin(), content.xMax(), false);
  delta.y = movement == ScrollMovement::Horizontal
                ? 0.0f
                : limit(delta.y, view.yMin(), view.yMax(), content.yMin(), content.yMax(), true);
  Shift(delta);
}

// Showing what lies further down means moving the content up (+y), but showing what lies further
// right means moving it left, hence the differing signs. Unrestricted movement scrolls vertically
// here.
void UIScrollView::Scroll(float amount) {
  if (movement == ScrollMovement::Horizontal)
    MoveContent({-amount, 0});
  else
    MoveContent({0, amount});
}

// At a `wheelStep` of 40, one positive step scrolls by -40, back towards the start.
void UIScrollView::OnScroll(float steps) { Scroll(-steps * wheelStep); }

void UIScrollView::ScrollIntoView(const SceneObject& item) {
  constexpr float kBig = std::numeric_limits<float>::max();
  float bounds[4] = {kBig, kBig, -kBig, -kBig};
  // Starting at the item but measuring in the panel's space makes these bounds comparable with
  // `window()`. An inactive item, or one without widgets, yields none and causes no scroll.
  Grow(object(), item, bounds);
  if (bounds[0] > bounds[2]) return;
  const Rect view = window();
  // Content space moves with the content: a delta d shows what lay at view - d.
  auto needed = [](float itemMin, float itemMax, float viewMin, float viewMax, bool fromTop) {
    if (fromTop ? itemMax > viewMax : itemMin < viewMin)
      return fromTop ? viewMax - itemMax : viewMin - itemMin;
    // For a window of -150..150 and an item at -250..-200 along y, the near edge passes and the
    // far edge gives -150 + 250 = 100. The window then covers -250..50, with the item at its foot.
    if (fromTop ? itemMin < viewMin : itemMax > viewMax)
      return fromTop ? viewMin - itemMin : viewMax - itemMax;
    return 0.0f;
  };
  glm::vec2 delta{0};
  if (movement != ScrollMovement::Vertical)
    delta.x = needed(bounds[0], bounds[2], view.xMin(), view.xMax(), false);
  if (movement != ScrollMovement::Horizontal)
    delta.y = needed(bounds[1], bounds[3], view.yMin(), view.yMax(), true);
  MoveContent(delta);
}

void UIScrollView::ResetPosition() {
  const Rect content = contentBounds();
  const Rect view = window();
  if (content.width <= 0 && content.height <= 0) return;
  glm::vec2 delta{0};
  if (movement != ScrollMovement::Vertical) delta.x = view.xMin() - content.xMin();
  if (movement != ScrollMovement::Horizontal) delta.y = view.yMax() - content.yMax();
  Shift(delta);
}

void UIScrollView::OnEnable() {
  if (resetOnEnable) ResetPosition();
}

}  // namespace engine
