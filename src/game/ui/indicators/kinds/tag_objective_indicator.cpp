/*
 * Keeps a marker on a boat to tag and shows how much of the lock hold remains. Each update reads
 * everything anew from the event sender: the target, its position and its progress, which drives
 * both the alpha of the timer and its segments. Without a sender it reports itself as not needed
 * and hides the timer.
 */
#include "game/ui/indicators/kinds/tag_objective_indicator.h"

#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/widget.h"
#include "game/objectives/kinds/tag_objective_target.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/world/enablers/linear_enabler.h"

namespace game {

void TagObjectiveIndicator::Describe(engine::Type<TagObjectiveIndicator>& type) {
  type.Field("timerWidgetEnabler", &TagObjectiveIndicator::timerWidgetEnabler,
             "segments of the hold still to do");
}
REGISTER_COMPONENT(TagObjectiveIndicator, GamePlayEventIndicatorWithPlacement);

void TagObjectiveIndicator::OnDestroy() {
  tagObjectiveTarget_ = nullptr;
  eventSender = nullptr;
}

void TagObjectiveIndicator::SetTimerAlpha(float alpha) {
  LinearEnabler* timer = timerWidgetEnabler.TryGet();
  auto* widget = timer ? timer->object().GetComponent<engine::Widget>() : nullptr;
  if (widget) widget->SetAlpha(alpha);
}

void TagObjectiveIndicator::Update() {
  engine::SceneObject* sender = eventSender.TryGet();
  if (!sender) {
    engine::log::Info("TagObjectiveIndicator event sender is null");
    SendOnIndicatorNotNeededEvent();
    SetTimerAlpha(0);
    return;
  }
  // Fetched every frame rather than kept, so a change of sender takes effect at once.
  tagObjectiveTarget_ = sender->GetComponent<TagObjectiveTarget>();
  TagObjectiveTarget* target = tagObjectiveTarget_.TryGet();
  if (!target) return;
  IndicatorPlacement* where = placement();
  if (where) where->SetPointAtGameObject(&target->object());
  float progress = target->progress;
  // The timer shows strictly between the ends: it is hidden before the hold begins, at 0, and once
  // it is done, at 1.
  SetTimerAlpha(progress > 0 && progress < 1 ? 1 : 0);
  // The timer counts what is left, not what is done: a progress of 0.25 gives 75.
  if (LinearEnabler* timer = timerWidgetEnabler.TryGet())
    timer->LiveUpdate(100 - engine::RoundToInt(progress * 100));
  if (where) where->SetVisibilityFlagToTrue();
}

}  // namespace game
