/*
 * Shows and hides a view by driving the alpha of its object's panel to 1 or 0. Both requests share
 * FadeTo, which either sets the value at once or starts a tween and waits until the panel has
 * reached it.
 */
#include "game/frontend/canvas/canvas_group_view.h"

#include <cmath>

#include "engine/animation/tween_alpha.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_panel.h"

namespace game {

void CanvasGroupView::Describe(engine::Type<CanvasGroupView>& type) {
  type.Field("fadeInDuration", &CanvasGroupView::fadeInDuration, "real seconds")
      .Field("fadeOutDuration", &CanvasGroupView::fadeOutDuration, "real seconds");
}
REGISTER_COMPONENT(CanvasGroupView, BaseView);

engine::UIPanel* CanvasGroupView::Group() {
  // Looked up on first use and kept; a panel that has since been destroyed is looked up again.
  if (!_canvasGroup)
    if (engine::UIPanel* panel = object().GetComponent<engine::UIPanel>()) _canvasGroup = *panel;
  return _canvasGroup.TryGet();
}

engine::Task<> CanvasGroupView::Show(bool tween) { return FadeTo(1, fadeInDuration, tween); }
engine::Task<> CanvasGroupView::Hide(bool tween) { return FadeTo(0, fadeOutDuration, tween); }

engine::Task<> CanvasGroupView::FadeTo(float alpha, float seconds, bool tween) {
  engine::UIPanel* group = Group();
  if (!group) co_return;
  if (!tween) {
    // A fade still running would overwrite the alpha set below.
    if (engine::TweenAlpha* running = object().GetComponent<engine::TweenAlpha>())
      running->SetEnabled(false);
    group->SetAlpha(alpha);
    co_return;
  }
  engine::TweenAlpha::Begin(object(), seconds, alpha);
  engine::Ref<engine::UIPanel> watched(group);
  // Holding a reference instead of the raw pointer lets the wait end if the panel is destroyed.
  // The exact comparison relies on the tween finishing on the target value itself.
  co_await engine::Until([watched, alpha] { return !watched || watched->alpha == alpha; },
                         engine::CancelOnDestroy(*this));
}

void CanvasGroupView::OnDestroy() {
  if (engine::TweenAlpha* running = object().GetComponent<engine::TweenAlpha>())
    running->SetEnabled(false);
}

}  // namespace game
