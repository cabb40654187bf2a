/*
 * Fades a panel to the target alpha with the engine's alpha tween and reports Executed from the
 * tween's finish callback. Enabling the action can put the panel back at its start alpha; Execute
 * then switches the panel on and blocks interaction until FadeFinished.
 */
#include "game/level/actions/tween_canvas_widget_alpha.h"

#include "engine/animation/tween_alpha.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_panel.h"

namespace game {

void TweenCanvasWidgetAlpha::Describe(engine::Type<TweenCanvasWidgetAlpha>& type) {
  type.Field("target", &TweenCanvasWidgetAlpha::target, "the panel to fade")
      .Field("duration", &TweenCanvasWidgetAlpha::duration, "seconds")
      .Field("fromAlpha", &TweenCanvasWidgetAlpha::fromAlpha, "where each entry starts")
      .Field("targetAlpha", &TweenCanvasWidgetAlpha::targetAlpha)
      .Field("disableWidgetIfHidden", &TweenCanvasWidgetAlpha::disableWidgetIfHidden,
             "switch the panel off when faded to exactly 0");
}
REGISTER_COMPONENT(TweenCanvasWidgetAlpha, StateAction);

void TweenCanvasWidgetAlpha::OnEnable() {
  // An action that has already run and is not repeatable keeps the panel's alpha and its own
  // status when enabled again.
  if (repeatable || !previouslyExecuted()) ResetToStart();
}

void TweenCanvasWidgetAlpha::ResetToStart() {
  isInitialized = true;
  if (engine::UIPanel* panel = target.TryGet()) panel->alpha = fromAlpha;
  state = State::NotStarted;
}

void TweenCanvasWidgetAlpha::Execute() {
  engine::log::Info("TweenCanvasWidgetAlpha Execute");
  engine::UIPanel* panel = target.TryGet();
  if (!panel) return;
  panel->interactable = false;
  // An earlier fade may have switched the panel off, so it is switched on before the tween begins
  // on its object.
  panel->object().SetActive(true);
  ChangeState(State::InProgress);
  engine::TweenAlpha& fade = engine::TweenAlpha::Begin(panel->object(), duration, targetAlpha);
  // The tween may finish after this action is gone, hence the Ref and its test.
  fade.SetOnFinished(this, [self = engine::Ref<TweenCanvasWidgetAlpha>(this)] {
    if (self) self->FadeFinished();
  });
}

void TweenCanvasWidgetAlpha::FadeFinished() {
  engine::UIPanel* panel = target.TryGet();
  if (!panel) return;
  // Compares the authored target, not the panel's current alpha: a target of 0.01 leaves the panel
  // on.
  if (disableWidgetIfHidden && targetAlpha == 0) panel->object().SetActive(false);
  panel->interactable = true;
  ChangeState(State::Executed);
}

}  // namespace game
