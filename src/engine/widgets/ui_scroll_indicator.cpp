/*
 * Recomputes the thumb's alpha, length and position from the scroll view's bounds and window in
 * each late update, keeping no state of its own between them.
 */
#include "engine/widgets/ui_scroll_indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rect.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/widget.h"

namespace engine {

void UIScrollIndicator::Describe(Type<UIScrollIndicator>& type) {
  type.Field("scrollView", &UIScrollIndicator::scrollView, "the view whose content is shown")
      .Field("trackLength", &UIScrollIndicator::trackLength, "UI units the thumb runs along")
      .Field("shortest", &UIScrollIndicator::shortest, "UI units the thumb keeps at least");
}
REGISTER_COMPONENT(UIScrollIndicator, Component);

void UIScrollIndicator::LateUpdate() {
  Widget* thumb = GetComponent<Widget>();
  const UIScrollView* view = scrollView.TryGet();
  if (!thumb || !view) return;
  const Rect content = view->contentBounds();
  const Rect window = view->window();
  const float hidden = content.height - window.height;
  // Past this test `hidden` and `content.height` are both positive, so the divisions below are
  // sound. Up to half a unit of overflow counts as fitting.
  if (hidden <= 0.5f || window.height <= 0.0f) {
    thumb->SetAlpha(0);
    return;
  }
  thumb->SetAlpha(1);
  const float track = static_cast<float>(trackLength);
  // With a track of 400, a window of 300 and content of 1200, the length is 100. The clamp needs
  // `shortest` to be no larger than `trackLength`.
  const float length = std::clamp(std::round(track * window.height / content.height),
                                  static_cast<float>(shortest), track);
  // 0 with the content's top in sight, 1 with its foot.
  const float down = std::clamp((content.yMax() - window.yMax()) / hidden, 0.0f, 1.0f);
  if (thumb->height != static_cast<int>(length))
    thumb->SetSize(thumb->width, static_cast<int>(length));
  glm::vec3 at = object().localPosition();
  // With those numbers y runs from 150 at the top to -150 at the foot.
  at.y = track / 2 - length / 2 - down * (track - length);
  if (at != object().localPosition()) object().SetLocalPosition(at);
}

}  // namespace engine
