/*
 * Registers the panel's fields and operations, bounds its alpha, and answers what area it covers:
 * its own clip rectangle, or else its root's.
 */
#include "engine/widgets/ui_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace engine {

void UIPanel::Describe(Type<UIPanel>& type) {
  type.Field("alpha", &UIPanel::alpha, "0..1, multiplied into everything below")
      .Field("depth", &UIPanel::depth, "higher panels draw over lower ones")
      .Field("clipping", &UIPanel::clipping, "clip what lies below to the clip rectangle")
      .Field("clipSize", &UIPanel::clipSize, "units")
      .Field("clipOffset", &UIPanel::clipOffset, "units")
      .Field("interactable", &UIPanel::interactable, "false: visible but takes no input")
      .Operation("SetAlpha", &UIPanel::SetAlpha)
      .Operation("Refresh", &UIPanel::Refresh);
}
REGISTER_COMPONENT(UIPanel, Component);

void UIPanel::SetAlpha(float value) {
  // NaN needs its own test because clamp would pass it through. The tween setters come through
  // here too.
  alpha = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

Rect UIPanel::clipRect() const {
  // The offset is the centre, so 400 by 300 at offset 0 starts at -200, -150.
  if (clipping)
    return Rect{clipOffset.x - clipSize.x * 0.5f, clipOffset.y - clipSize.y * 0.5f, clipSize.x,
                clipSize.y};
  if (const UIRoot* root = object().GetComponentInParent<UIRoot>()) return root->rect();
  // Without a root the rectangle is vast, whereas width() gives 0.
  return Rect{-1e6f, -1e6f, 2e6f, 2e6f};
}

float UIPanel::width() const {
  if (clipping) return clipSize.x;
  const UIRoot* root = object().GetComponentInParent<UIRoot>();
  return root ? root->width() : 0.0f;
}

}  // namespace engine
